#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <string>

namespace corvamap {

// Paths cross between Qt and the engine in the file system's own encoding.
inline std::string ToEnginePath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

inline QString FromEnginePath(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

}  // namespace corvamap

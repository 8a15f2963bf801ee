#pragma once

#include <QFrame>

#include "shell/dialogs/remembered_choices.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace corvamap {

class TRealEdit;

// The command line's grid choices in a panel of their own: the grid format,
// which cells are blank, and the limits at the cell centres. Its controls
// are named for the window's table of places.
class TChoicesPanel : public QFrame {
  Q_OBJECT

 public:
  explicit TChoicesPanel(QWidget* window);

  TWindowChoices Choices() const;
  void SetChoices(const TWindowChoices& choices);
  // The save dialog's filter chooses the format too.
  void SetFormat(TGridFormat format);

 signals:
  // Any choice changed by the user.
  void Changed();

 private:
  void CreateFormat();
  void CreateBlank();
  void ShowBlankValue();

  QLabel* FormatLabel = nullptr;
  QComboBox* FormatBox = nullptr;
  QLabel* BlankLabel = nullptr;
  QComboBox* BlankBox = nullptr;
  TRealEdit* BlankEdit = nullptr;  // the value, with "cells equal to"
  QCheckBox* CellCentersBox = nullptr;
};

// A format as the window names it: "Surfer 6 binary".
QString ShownName(TGridFormat format);

}  // namespace corvamap

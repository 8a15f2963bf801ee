#pragma once

#include <QColor>
#include <QLineEdit>
#include <QString>

class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;

namespace corvamap {

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// What a typed character does to the text.
enum TCharKind { ckInsert, ckDelete, ckRefuse };

// A line edit that judges every keystroke changing its text before it takes
// effect: typed characters, Backspace, Delete, cut (Ctrl+X) and paste
// (Ctrl+V). The keystroke's resulting text is offered to IsValidText; a
// refused keystroke is dropped silently. Descendants decide which characters
// may be typed and which texts are acceptable. A bare TCommonEdit refuses
// every typed character.
class TCommonEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TCommonEdit(QWidget* parent = nullptr);

  QString FormatString() const { return FFormatString; }
  void SetFormatString(const QString& format);
  bool Validate() const { return FValidate; }
  void SetValidate(bool validate);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment alignment);
  QColor ColorNormal() const { return FColorNormal; }
  void SetColorNormal(const QColor& color) { FColorNormal = color; }
  QColor ColorWarning() const { return FColorWarning; }
  void SetColorWarning(const QColor& color) { FColorWarning = color; }

 signals:
  void OnOverflow(corvamap::TCommonEdit* sender);
  void OnUnderflow(corvamap::TCommonEdit* sender);
  void OnEnter(corvamap::TCommonEdit* sender);
  void OnExit(corvamap::TCommonEdit* sender);

 protected:
  virtual bool IsValidKey(QChar key);
  virtual TCharKind CharKind(QChar key) const;
  virtual void RefreshText();
  virtual bool IsValidText() const;
  bool IsPartialText() const;

  void SetTextColor(const QColor& color);
  // Typed letters are inserted as capitals.
  void SetUpperCase(bool upper) { FUpperCase = upper; }

  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

  QString FCandidateText;

 private:
  int SelStart() const;
  int SelLength() const;
  QString Head() const;
  QString Tail() const;
  QString BackspaceCandidate() const;
  QString DeleteCandidate() const;
  bool IsValidCandidate(const QString& candidate);
  int KeyDown(int key, Qt::KeyboardModifiers modifiers);
  int ControlKeyDown(int key);
  bool PasteClipboard();
  int CutSelection(int key);
  bool TypeChar(QChar typed);
  void RefreshTextReportingErrors();

  QString FFormatString;
  bool FValidate = false;
  TAlignment FAlignment = taLeftJustify;
  QColor FColorNormal = Qt::black;
  QColor FColorWarning = Qt::red;
  bool FUpperCase = false;
  bool FEntered = false;
};

}  // namespace corvamap

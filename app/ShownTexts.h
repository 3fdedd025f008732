#pragma once
#include <QStringList>
#include <functional>

class QComboBox;
class QObject;
class QTreeWidget;
class QWidget;

namespace osd::app {

// The window's texts are written in Chinese in the code, marked with
// QT_TR_NOOP in the class that shows them: the window, a group or a page, the
// texts' owner. Each control keeps its texts as written; the owner shows
// them translated into the language chosen when it is made and again
// whenever the language changes, so the values, selections and list rows of
// the controls stay as they are. A control belongs to the nearest owner
// around it.
namespace shown {

// Keeps source (QT_TR_NOOP) as control's text: a label's, a button's or an
// edit's text, a group box's title. Once something else gives the control
// another text (a handler showing a result), that text stays in every
// language and the source is let go.
void KeepText(QWidget* control, const char* source);
void KeepToolTip(QWidget* control, const char* source);
// The caption of page's tab in its tab widget.
void KeepTabText(QWidget* page, const char* source);

// Makes the texts of a list in the language shown, in an order and number
// that never change.
using Items = std::function<QStringList()>;
// A list's items: they are replaced in place, so its selection stays.
void KeepItems(QComboBox* list, Items items);
// The column captions of a tree list.
void KeepHeader(QTreeWidget* list, Items captions);

// Makes owner the owner of the texts kept by the controls inside it (but not
// inside another owner), shows them now, and again after every change of
// language, followed by retranslate when given (for what the owner shows in
// its own way).
void Own(QWidget* owner, std::function<void()> retranslate = {});
// Shows the texts inside owner again, for controls made after it became their
// owner.
void ShowAgain(QWidget* owner);

// The owner's text translated in its context (its class name).
QString Translated(const QObject* owner, const char* source);

}  // namespace shown

}  // namespace osd::app

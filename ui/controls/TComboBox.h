#pragma once
// The combo box of rules/combo_box_rules.h on Qt: an editable QComboBox that
// completes typed text against its items and keeps its own list position,
// ItemIndex, beside the text; the rules are rules::ComboBoxRules, fed the
// gestures Qt reports, and this box shows what they give.
//
// What Qt adds:
//   the wheel while the box has the focus -> a step Up or Down, as the arrows
//   Qt's own choice of the entry equal to the text whenever editing ends (the
//   box losing the focus, the list opening)  -> not taken for the user's
//   Qt's completer                           -> none: completion is the rules'
//   a QLineEdit's limit of 32767 characters  -> none: a paste of any length
//                                               is taken whole
//   Change raised from inside Qt's own event handling -> raised plainly; the
//                        window binds its handler with BindHandler
//   SetItems          -> Text kept, ItemIndex -1, no Change

#include "rules/combo_box_rules.h"
#include "rules/text_control.h"

#include <QComboBox>
#include <QStringList>

namespace ui {

class TComboBox : public QComboBox, public rules::TextControl {
    Q_OBJECT

public:
    explicit TComboBox(QWidget* parent = nullptr);

    QString Text() const;
    // A text set by the program raises no change event.
    void SetText(const QString& text);
    // The 0-based position of the selected item, -1 when none is selected.
    int ItemIndex() const override;
    // Fills the list; no item is selected afterwards.
    void SetItems(const QStringList& items);

    // The handlers' text (rules::TextControl).
    std::string Utf8Text() const override;
    void SetUtf8Text(const std::string& text) override;

    void showPopup() override;

signals:
    // The user changed the text or the selected item.
    void Change();

protected:
    // Takes the keys of the open list from its view and gives them their
    // meaning of InOpenList.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Type(const QString& typed);
    void Backspace();
    void Step(rules::ArrowKey key);
    void StepInOpenList(rules::ArrowKey key);
    void HighlightPosition();
    void Choose(int index);
    void EditedByUser();
    // How the field the rules give is shown: as an edit of the line, which
    // undo takes back like typing, or as a new text, as a choice from the
    // list writes it.
    enum class Write { Edit, Replace };
    // Shows the field the rules give, not as the user's edit, and raises
    // Change when they say so.
    void Apply(const rules::Reaction& reaction, Write write);
    void RaiseChange();

    rules::ComboBoxRules rules_;
    bool editing_ = false; // our own edits of the line, not reported as the user's
};

} // namespace ui

#pragma once

#include <QObject>
#include <vector>

#include "platform/Platform.h"

class QComboBox;

namespace glifora {

// The font list: every installed family once, sorted, each with the picture
// of its kind; the initial choice; and a pick, which refuses the one family
// that cannot be chosen.
class FontList : public QObject {
    Q_OBJECT
public:
    explicit FontList(QComboBox* list, QObject* parent = nullptr);

    void fill(const std::vector<FontFamily>& families);
    // Chooses Arial when the list has it by that exact name; else the first
    // of `instead` that the list has (the families the system draws for
    // Arial and for sans-serif); else the first entry; none when the list is
    // empty. Returns whether Arial itself was chosen.
    bool chooseInitial(const QStringList& instead = {});
    // Whether the list has an entry of that exact name.
    bool lists(const QString& family) const;
    // The user picked the current entry.
    void pick(bool spanish);

    // The family of the current entry, empty when none.
    QString currentFamily() const;

    // Gives the list the keyboard focus, as the table menu's "Font" item
    // does. Until Enter or Escape there, or until the focus goes elsewhere,
    // the list holds the keyboard: its keys choose a family, and a pick
    // leaves the focus in the list.
    void takeKeyboard();
    bool hasKeyboard() const;

Q_SIGNALS:
    // The current entry changed, by a pick or otherwise; empty when none.
    void currentFamilyChanged(const QString& family);
    // The user picked a family that may be shown.
    void familyPicked(const QString& family);
    // Enter or Escape in the list that held the keyboard: the focus goes
    // back to where the keys are read.
    void keyboardReturned();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QComboBox* list_;
    bool keyboard_ = false;
};

}  // namespace glifora

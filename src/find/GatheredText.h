#pragma once

#include <QWidget>
#include <memory>

class QAbstractItemView;
class QLineEdit;
class QPushButton;

namespace glifora {

class GlyphCoverage;
class HowToTypeView;
class KeyboardLayout;
struct RouteIndex;

// A text gathered from the results, under them: the line "Texto" (ordinary
// editable text: paste, delete, undo), "Añadir" and, with Ctrl+Enter or a
// middle-click on a result, the current result appended to it, "Copiar
// texto" for all of it; and below, how to type it on the layout.
class GatheredText : public QWidget {
    Q_OBJECT
public:
    GatheredText(const GlyphCoverage& coverage, std::shared_ptr<const KeyboardLayout> layout,
                 bool spanish, QWidget* parent = nullptr);

    // Ctrl+Enter anywhere in `window` and a middle-click on a result of
    // `results` ask for the current result (addRequested), as Add does.
    void watchResults(QWidget* window, QAbstractItemView* results);
    // Whether there is a current result to add.
    void setAddEnabled(bool enabled);
    // Appends a text at the end of the line, as typing there would (it can
    // be undone), and says it was gathered.
    void append(const QString& text);
    QString text() const;
    // Copies the whole text to the clipboard; false when it is empty or
    // the clipboard did not take it.
    bool copyText();

    void setKeyboardLayout(std::shared_ptr<const KeyboardLayout> layout);
    void setSequencesShown(bool shown);
    void setRoutes(std::shared_ptr<const RouteIndex> routes);
    void familyChanged();

    QLineEdit* line() const { return line_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* copyButton() const { return copy_; }
    HowToTypeView* howToType() const { return howToType_; }

Q_SIGNALS:
    // Add, Ctrl+Enter or a middle-click asked for the current result.
    void addRequested();
    // A character or sequence was appended to the text (for what was used
    // recently).
    void gathered(const QString& text);
    // What the window's status line says of a copy.
    void statusText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool spanish_;
    QAbstractItemView* results_ = nullptr;
    QLineEdit* line_;
    QPushButton* add_;
    QPushButton* copy_;
    HowToTypeView* howToType_;
};

}  // namespace glifora

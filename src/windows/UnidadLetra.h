#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

namespace glifora {

// A flat panel that shows its caption centred; "&&" shows one ampersand, as
// a caption with access-key markers does.
class TPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString caption_;
};

// The preview window: the current character very large, always on top.
// Closing it only hides it.
class TFormLetra : public QWidget {
    Q_OBJECT
public:
    explicit TFormLetra(QWidget* parent = nullptr);

    TPanel* Panel1;

    // Sets the shown character to code 0..255.
    void setCharacter(int code);
    // Changes only the family of the shown character's font.
    void setFontName(const QString& family);
    // Places the window near the mouse pointer, whole on the screen of
    // `owner` (else the pointer's), off each rectangle of `keepClear` where
    // the screen has room, and shows it.
    void showNearPointer(const QWidget* owner = nullptr, const QList<QRect>& keepClear = {});

protected:
    void showEvent(QShowEvent* e) override;
};

}  // namespace glifora

#pragma once

#include <QStatusBar>

namespace glifora {

// A status bar with one text. The part before the first tab stands at the
// left; the part after it is centred in the bar, or follows the left part
// when centring would make them meet.
class TStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit TStatusBar(QWidget* parent = nullptr);

    QString SimpleText() const { return text_; }
    void setSimpleText(const QString& text);
    // Repaints at once, so a text set inside a handler shows while it runs.
    void Refresh() { repaint(); }
    // Where the part after the tab is drawn; empty without a tab.
    QRect centredPartRect() const;

Q_SIGNALS:
    void simpleTextChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QRect centredPartRect(const QRect& bar, const QString& left, const QString& centre) const;

    QString text_;
};

}  // namespace glifora

#include "find/CharacterDetails.h"

#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "find/CharacterCellDelegate.h"
#include "find/GlyphCoverage.h"
#include "platform/KeyboardLayout.h"
#include "rules/CharacterDetails.h"
#include "rules/CharacterIndex.h"
#include "rules/FindTexts.h"
#include "rules/SequenceTexts.h"

namespace glifora {

// The current character, as large as the pane is wide.
class LargeCharacter : public QWidget {
public:
    LargeCharacter(const GlyphCoverage& coverage, QWidget* parent)
        : QWidget(parent), coverage_(coverage) {
        setMinimumSize(96, 96);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    void show(char32_t c, bool any) {
        c_ = c;
        any_ = any;
        update();
    }
    QSize sizeHint() const override { return {120, 120}; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!any_)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const int side = qMin(width(), height());
        const QRect square((width() - side) / 2, (height() - side) / 2, side, side);
        paintCharacter(&painter, square, c_, coverage_, palette().color(QPalette::WindowText));
    }

private:
    const GlyphCoverage& coverage_;
    char32_t c_ = 0;
    bool any_ = false;
};

CharacterDetails::CharacterDetails(const CharacterIndex& index, const GlyphCoverage& coverage,
                                   std::shared_ptr<const KeyboardLayout> layout, bool spanish,
                                   QWidget* parent)
    : QWidget(parent),
      index_(index),
      layout_(std::move(layout)),
      spanish_(spanish),
      large_(new LargeCharacter(coverage, this)),
      form_(new QFormLayout) {
    setObjectName(QStringLiteral("CharacterDetails"));
    large_->setObjectName(QStringLiteral("LargeCharacter"));
    namespace T = FindTexts;
    addLine("names", T::Names.in(spanish));
    addLine("code", T::Code.in(spanish));
    addLine("utf8", T::Utf8.in(spanish));
    addLine("utf16", T::Utf16.in(spanish));
    addLine("html", T::Html.in(spanish));
    addLine("category", T::Category.in(spanish));
    addLine("block", T::Block.in(spanish));
    addLine("keys", T::Keys.in(spanish));
    form_->setRowWrapPolicy(QFormLayout::DontWrapRows);
    form_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(large_);
    box->addLayout(form_);
    box->addStretch(1);
}

QLabel* CharacterDetails::addLine(const char* name, const QString& heading) {
    auto* value = new QLabel(this);
    value->setObjectName(QString::fromLatin1(name));
    value->setWordWrap(true);
    value->setTextFormat(Qt::PlainText);
    // The values can be selected and copied, and read by screen readers.
    value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    value->setAccessibleName(heading);
    auto* label = new QLabel(heading + QLatin1Char(':'), this);
    label->setBuddy(value);
    form_->addRow(label, value);
    return value;
}

QString CharacterDetails::line(const QString& name) const {
    const auto* value = findChild<QLabel*>(name);
    return value ? value->text() : QString();
}

void CharacterDetails::setSequencesShown(bool shown) {
    sequences_ = shown;
    if (shown_)
        showCharacter(current_);
}

void CharacterDetails::familyChanged() {
    large_->update();
}

void CharacterDetails::clear() {
    shown_ = false;
    large_->show(0, false);
    for (QLabel* value : findChildren<QLabel*>())
        if (!value->buddy())
            value->clear();
}

void CharacterDetails::showCharacter(char32_t c) {
    shown_ = true;
    current_ = c;
    large_->show(c, true);
    const auto set = [this](const char* name, const QString& text) {
        if (auto* value = findChild<QLabel*>(QString::fromLatin1(name)))
            value->setText(text);
    };
    set("names", index_.names(c, spanish_).join(QLatin1Char('\n')));
    set("code", codeText(c) + QStringLiteral("  (") + QString::number(c) + QLatin1Char(')'));
    set("utf8", utf8Hex(c));
    set("utf16", utf16Hex(c));
    set("html", htmlEntity(c));
    set("category", categoryName(index_.data().category(c), spanish_));
    set("block", blockText(index_.data().blockName(c), spanish_));
    const KeyCell cell = keyCell(*layout_, static_cast<int>(c), spanish_, sequences_);
    QString keys = cell.text.isEmpty() ? FindTexts::NoKey.in(spanish_) : cell.text;
    if (!cell.tip.isEmpty())
        keys += QLatin1Char('\n') + cell.tip;
    set("keys", keys);
}

}  // namespace glifora

/*
 * The bets and the balance become item maps sorted from highest to lowest, and the value of the
 * selected row is written to the model. updateBetAccessibility() drives this: it stores the
 * balance, rebuilds the rows through setBets(), puts the selected row back and may then move it
 * with select(). Changes the picker reports reach writeSelection() through the change handler,
 * while select() calls it directly. Nothing is written until a model is set. BetSelectorIR draws a
 * row and takes its look from the enabled flag, the selection and the pointer state.
 */
#include "features/slots/views/GpuBetSelector.h"

#include "assets/PlatformInfo.h"
#include "assets/ResourceManager.h"
#include "assets/util/NumberFormatter.h"
#include "core/contracts/ISlotsGameModel.h"
#include "features/slots/views/ClassicSlotsAssets.h"
#include "features/slots/views/GpuValueDisplay.h"
#include "platform/ErrorBarrier.h"
#include "ui/gpu/kit/GpuText.h"

#include <QCursor>
#include <QPainter>
#include <algorithm>

namespace caldmere {
namespace {

const QColor kLed = QColor(0xE21017);

// The rows' colours by state; disabled rows keep the plain one.
const QColor kRowPlain = QColor(0x0F0F0F);
const QColor kRowSelected = QColor(0x282828);
const QColor kRowPressed = QColor(0x101010);

// Scales red, green and blue by 1 - strength and keeps alpha: 0 leaves the colour as it was, 1
// gives black, and 0.5 turns a red of 226 into 113.
QColor towardBlack(QColor c, double strength) {
    return QColor::fromRgbF(float(c.redF() * (1 - strength)), float(c.greenF() * (1 - strength)),
                            float(c.blueF() * (1 - strength)), c.alphaF());
}

}  // namespace

BetSelectorIR::BetSelectorIR(QQuickItem* parent) : ListItemRenderer(parent) {
    auto* label = new GpuText(GpuBetSelector::WIDTH - 8, 40, {}, ClassicSlotsAssets::LED_FONT_NAME, 30, kLed);
    label->setHAlign(Qt::AlignRight);
    label->setVAlign(Qt::AlignVCenter);
    setLabelField(label);
}

// The base class takes the data first, so that itemEnabled() is asked about the new row. An empty
// map counts as disabled.
void BetSelectorIR::setData(const QVariantMap& data) {
    ListItemRenderer::setData(data);
    const bool enabled = !data.isEmpty() && itemEnabled();
    if (enabled)
        setCursor(QCursor(Qt::PointingHandCursor));
    else
        unsetCursor();
    // A row that cannot be picked is tinted halfway toward black.
    labelField()->setColour(enabled ? kLed : towardBlack(kLed, 0.5));
}

// The first match wins, so a disabled row shows neither selection nor press, and a selected row
// looks the same when pressed or hovered.
QColor BetSelectorIR::backgroundColor() const {
    if (!itemEnabled()) return towardBlack(kRowPlain, 0.5);
    if (isSelected()) return kRowSelected;
    if (state() == State::Down) return kRowPressed;
    if (state() == State::Hover && PlatformInfo::isWeb()) return QColor(0x1C1C1C);
    return kRowPlain;
}

void BetSelectorIR::paint(QPainter* painter) {
    guard(QStringLiteral("paint"), [&] { painter->fillRect(boundingRect(), backgroundColor()); });
}

GpuBetSelector::GpuBetSelector(QQuickItem* parent) : PickerList(parent) {
    ClassicSlotsAssets::registerFonts();
    setObjectName(QStringLiteral("slotsBetSelector"));
    setSize({WIDTH, HEIGHT});
    setImplicitSize(WIDTH, HEIGHT);
    skin_ = new BTextBG(this);
    skin_->setSize({WIDTH, HEIGHT});
    static const GpuTexture icon = GpuTexture::load(ClassicSlotsAssets::picker_list_icon, 3);
    icon_ = new GpuImage(icon, this);
    icon_->setPosition({WIDTH - 8 - icon.width(), 9 + (HEIGHT - 9 - icon.height()) / 2});
    icon_->setZ(2);
    // The label ends 12 points before the icon and starts no nearer the edge than the left margin.
    const double labelRight = icon_->x() - 12;
    // With an icon 12 points wide, the icon starts at 240 and the label ends at 228; 228 - 234 is
    // negative, so the label starts at 4 and is 224 wide.
    const double labelLeft = std::max(4.0, labelRight - (WIDTH - 26));
    label_ = new GpuText(labelRight - labelLeft, HEIGHT - 9, {}, ClassicSlotsAssets::LED_FONT_NAME, 30, kLed, this);
    label_->setPosition({labelLeft, 9});
    label_->setHAlign(Qt::AlignRight);
    label_->setVAlign(Qt::AlignBottom);
    label_->setZ(2);
    setChangeHandler([this] { writeSelection(); });
    attachChangeHandler();
    // Not a view: the picker hears a change of language itself, and groups the bet shown as the new
    // language groups numbers.
    connectGuarded(&ResourceManager::getInstance().notifier(), &LocaleNotifier::changed, this,
                   [this] { selectionChanged(); });
}

// Formats the number under "value", not the plain string under "label". No item gives an empty
// text, and a negative value shows as 0.
QString GpuBetSelector::itemLabel(const QVariantMap& item) const {
    if (item.isEmpty()) return {};
    return NumberFormatter::format(double(std::max<qint64>(0, item.value(QStringLiteral("value")).toLongLong())));
}

void GpuBetSelector::setImageDescriptionTexture(const GpuTexture& texture) {
    if (caption_) {
        caption_->setTexture(texture);
        return;
    }
    caption_ = new GpuImage(texture, this);
    caption_->setObjectName(QStringLiteral("betSelectorCaption"));
    caption_->setPosition({4, 4});
    caption_->setZ(1);
}

void GpuBetSelector::setBets(const std::vector<qint32>& bets) {
    std::vector<qint32> sorted = bets;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    // Zero and negative bets are let through before the cast, which would turn a negative one into
    // a huge quint32. With a balance of 500, the bets 100, 1000 and 500 become 1000 disabled, then
    // 500 and 100 enabled.
    QVariantList rows;
    for (qint32 value : sorted)
        rows << QVariantMap{{QStringLiteral("value"), value},
                            {QStringLiteral("label"), QString::number(value)},
                            {QStringLiteral("enabled"), value <= 0 || quint32(value) <= balance_}};
    // The handler is off while the items are swapped, so a selection change caused by the swap
    // does not overwrite the model's bet.
    detachChangeHandler();
    setItems(rows);
    attachChangeHandler();
}

void GpuBetSelector::updateBetAccessibility(quint32 balance, bool selectDefault) {
    // Must be stored before setBets(), which reads it to set each row's enabled flag.
    balance_ = balance;
    // The selection is kept by row index, not by value, so it stands for the same bet as long as
    // the model's list of bets is unchanged.
    const int remembered = selectedIndex();
    setBets(model_ ? model_->bets() : std::vector<qint32>());
    setSelectedIndex(remembered);
    if (!model_) return;
    if (selectDefault) {
        // Row 0, the highest bet, is used when the default bet is not in the list.
        int row = 0;
        for (int i = 0; i < items().size(); ++i)
            if (items().at(i).toMap().value(QStringLiteral("value")).toInt() == model_->defaultBet()) {
                row = i;
                break;
            }
        select(row);
    } else if (balance_ < model_->currentBetAmount()) {
        selectMaxBet();
    }
}

// Rows run from highest to lowest, so the first enabled one is the largest bet covered. For rows
// 1000, 500 and 100, a balance of 600 picks 500; a balance of 50 enables none and falls back to
// the last row, 100.
void GpuBetSelector::selectMaxBet() {
    if (items().isEmpty()) return;
    int row = int(items().size()) - 1;
    for (int i = 0; i < items().size(); ++i)
        if (items().at(i).toMap().value(QStringLiteral("enabled")).toBool()) {
            row = i;
            break;
        }
    select(row);
}

void GpuBetSelector::select(int index) {
    setSelectedIndex(index);
    // Written also when the row was selected already.
    writeSelection();
}

// Does nothing without a model or a selected row. A negative value is raised to 0 before the cast
// to unsigned.
void GpuBetSelector::writeSelection() {
    if (!model_ || selectedIndex() < 0) return;
    model_->setCurrentBetAmount(quint32(std::max(0, selectedItem().value(QStringLiteral("value")).toInt())));
}

void GpuBetSelector::selectionChanged() { label_->setText(itemLabel(selectedItem())); }

void GpuBetSelector::buttonStateChanged(ButtonState state) {
    // The filter is cleared first, so each state sets its brightness from the same start; Disabled
    // keeps just the cleared filter.
    skin_->resetFilter();
    switch (state) {
        case ButtonState::Up:
            skin_->setBrightness(0);
            break;
        case ButtonState::Down:
            skin_->setBrightness(0.1);
            break;
        case ButtonState::Hover:
            skin_->setBrightness(0.05);
            break;
        case ButtonState::Disabled:
            break;
    }
}

QQuickItem* GpuBetSelector::makeListBackground(double width, double height) {
    // A mid-grey plate behind the rows.
    auto* plate = new GpuQuad(QColor(0x6E6E6E));
    // The plate is returned without a parent, and nothing here keeps a pointer to it.
    plate->setSize({width, height});
    return plate;
}

}  // namespace caldmere

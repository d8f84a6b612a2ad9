#pragma once
// The slot machine's bet picker: the selected total bet in LED digits on a BTextBG; a tap opens the
// list of all bets, highest first, the ones the balance does not cover greyed and not selectable.
// The chosen bet goes into the model's currentBetAmount; nothing goes on the bus.
//
// The screen makes one, gives it the model and the BET caption right away, and places it:
//   auto* bets = new GpuBetSelector();
//   bets->setImageDescriptionTexture(GpuTexture::load(ClassicSlotsAssets::BET_text, 3));
//   bets->setSlotsGameModel(model);
// The host then calls updateBetAccessibility(coins, true) when it hands the model over,
// updateBetAccessibility(coins) on each balance change, and selectMaxBet() for MAX BET.

#include "platform/ErrorBarrier.h"
#include "ui/gpu/kit/PickerList.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace caldmere {

class BTextBG;
class GpuImage;
class GpuText;
class GpuTexture;
class ISlotsGameModel;

class BetSelectorIR : public ListItemRenderer {
    Q_OBJECT
public:
    explicit BetSelectorIR(QQuickItem* parent = nullptr);
    void setData(const QVariantMap& data) override;
    QColor backgroundColor() const override;
    void paint(QPainter* painter) override;
};

class GpuBetSelector : public PickerList {
    Q_OBJECT
public:
    static constexpr int WIDTH = 260;
    static constexpr int HEIGHT = 40;

    explicit GpuBetSelector(QQuickItem* parent = nullptr);

    void setSlotsGameModel(std::shared_ptr<ISlotsGameModel> model) { model_ = std::move(model); }
    // Rebuilds the rows from the bets, highest first, without writing into the model.
    void setBets(const std::vector<qint32>& bets);
    void setImageDescriptionTexture(const GpuTexture& texture);
    void updateBetAccessibility(quint32 balance, bool selectDefault = false);
    void selectMaxBet();

    quint32 balance() const { return balance_; }
    QString itemLabel(const QVariantMap& item) const override;
    GpuText* labelField() const { return label_; }
    GpuImage* caption() const { return caption_; }
    BTextBG* skin() const { return skin_; }
    // Touches as far as this many points above and below the face still reach it (a small face on a
    // phone); 0 at first.
    void setTouchMargin(double margin) { touchMargin_ = std::max(0.0, margin); }
    bool contains(const QPointF& point) const override {
        return guard(QStringLiteral("contains"), false, [&]() -> bool {
            return QRectF(0, -touchMargin_, width(), height() + 2 * touchMargin_).contains(point);
        });
    }
    // The height of the list's rows, 40 points at first; a screen that shows the picker scaled down
    // raises it so that a row stays a finger high.
    void setRowHeight(double height) { rowHeight_ = std::max(1.0, height); }
    double rowHeight() const { return rowHeight_; }

protected:
    ListItemRenderer* makeItemRenderer() override { return new BetSelectorIR(); }
    QQuickItem* makeListBackground(double width, double height) override;
    QSizeF rowSize() const override { return {WIDTH - 8, rowHeight_}; }
    void buttonStateChanged(ButtonState state) override;
    void selectionChanged() override;

private:
    void select(int index);
    void writeSelection();

    std::shared_ptr<ISlotsGameModel> model_;
    quint32 balance_ = 0;
    BTextBG* skin_;
    GpuText* label_;
    GpuImage* icon_;
    GpuImage* caption_ = nullptr;
    double touchMargin_ = 0;
    double rowHeight_ = 40;
};

}  // namespace caldmere

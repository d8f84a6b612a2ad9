#pragma once
// The race room list: a table of the race rooms under five column headers. A header sorts the
// table by its column, a press picks a row, the join button or a double click joins the room, and
// refresh asks the server for the rooms again. The rows and headers are the skin's; the list keeps
// which of them is selected.

#include "core/contracts/IGameRoomModel.h"
#include "core/records/RaceRoomModel.h"
#include "features/race/models/RaceRoomSort.h"
#include "ui/AbstractSkinnableComponent.h"

#include <QVariantList>

namespace caldmere {

class RaceRoomsList : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QVariantList dataProvider READ dataProviderList NOTIFY dataProviderChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(int selectedHeader READ selectedHeader WRITE setSelectedHeader NOTIFY selectedHeaderChanged)
public:
    explicit RaceRoomsList(QQuickItem* parent = nullptr);

    bool isLoading() const { return isLoading_; }
    void setIsLoading(bool loading);
    const RaceRooms& dataProvider() const { return dataProvider_; }
    QVariantList dataProviderList() const;

    // The rooms of a reply, shown in the default order.
    void setData(RaceRooms rooms);
    // Sorts the last reply's rooms by a column key and selects the topmost row.
    void sortBy(const QString& field, bool fromLowerToUpper = true);

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void createPrivateTableClickHandler();
    Q_INVOKABLE void joinTableClickHandler();

    // The row selected in the skin's room list; none without that list or a selection.
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    std::shared_ptr<RaceRoomModel> selectedRoom() const;
    // The header selected in the skin's header list, -1 for none.
    int selectedHeader() const { return selectedHeader_; }
    void setSelectedHeader(int index);
    void clearHeaderSelection();

Q_SIGNALS:
    void isLoadingChanged();
    void dataProviderChanged();
    void selectedIndexChanged();
    void selectedHeaderChanged();

private:
    void setDataProvider(RaceRooms rooms);

    Inject<IGameRoomModel> gameRoomModel;
    RaceRooms rooms_;
    RaceRooms dataProvider_;
    bool isLoading_ = false;
    int selectedIndex_ = -1;
    int selectedHeader_ = -1;
};

// One row of the table, 25 high: the city's picture, the room's name, cost, cards and players.
class RaceRoomListIR : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(QVariant model READ modelValue WRITE setModelValue NOTIFY modelChanged)
    Q_PROPERTY(QString roomIconLinkage READ roomIconLinkage NOTIFY modelChanged)
    Q_PROPERTY(QString roomName READ roomName NOTIFY modelChanged)
    Q_PROPERTY(int cost READ cost NOTIFY modelChanged)
    Q_PROPERTY(int cardsAmount READ cardsAmount NOTIFY modelChanged)
    Q_PROPERTY(int playersFrame READ playersFrame NOTIFY modelChanged)
    Q_PROPERTY(bool isLongLength READ isLongLength NOTIFY modelChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY itemIndexChanged)
public:
    static constexpr double ROW_HEIGHT = 25;
    static inline const QString ICON_PREFIX = QStringLiteral("BRaceLocationIcon");
    // The view event of a double click on the row.
    static inline const QString DOUBLE_CLICK = QStringLiteral("doubleClick");

    explicit RaceRoomListIR(QQuickItem* parent = nullptr);

    QVariant modelValue() const;
    void setModelValue(const QVariant& value);
    void setModel(std::shared_ptr<RaceRoomModel> model);
    const std::shared_ptr<RaceRoomModel>& model() const { return model_; }

    const QString& roomIconLinkage() const { return roomIconLinkage_; }
    const QString& roomName() const { return roomName_; }
    int cost() const { return cost_; }
    int cardsAmount() const { return cardsAmount_; }
    int playersFrame() const { return playersFrame_; }
    bool isLongLength() const { return model_ && model_->isLongLength(); }
    const QString& roomId() const { return roomId_; }
    const QString& cityId() const { return cityId_; }
    bool selected() const { return selected_; }
    void setSelected(bool selected);
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);

Q_SIGNALS:
    void modelChanged();
    void selectedChanged();
    void itemIndexChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<RaceRoomModel> model_;
    QString roomIconLinkage_, roomName_, roomId_, cityId_;
    int cost_ = 0;
    int cardsAmount_ = 0;
    int playersFrame_ = 1;
    bool selected_ = false;
    int itemIndex_ = -1;
};

// A column header: its title, its width and the arrow of its sort direction. A press selects it in
// the header list; the click that follows toggles the direction and sorts.
class RaceListHeaderIR : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(QVariant headerData READ headerData WRITE setHeaderData NOTIFY headerDataChanged)
    Q_PROPERTY(QString label READ label NOTIFY headerDataChanged)
    Q_PROPERTY(double headerWidth READ headerWidth NOTIFY headerDataChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY itemIndexChanged)
    Q_PROPERTY(bool fromLowerToUpper READ fromLowerToUpper NOTIFY directionChanged)
    Q_PROPERTY(double arrowScale READ arrowScale NOTIFY directionChanged)
    Q_PROPERTY(double arrowOpacity READ arrowOpacity NOTIFY directionChanged)
public:
    static inline const QString NAME_COLUMN = RaceListColumns::NAME_COLUMN;
    static inline const QString COST_COLUMN = RaceListColumns::COST_COLUMN;
    static inline const QString CARDS_COLUMN = RaceListColumns::CARDS_COLUMN;
    static inline const QString LENGTH_COLUMN = RaceListColumns::LENGTH_COLUMN;
    static inline const QString PLAYERS_COLUMN = RaceListColumns::PLAYERS_COLUMN;
    static inline const QString DEFAULT = RaceListColumns::DEFAULT;
    // The view event of a click on the header.
    static inline const QString CLICK = QStringLiteral("headerClick");

    explicit RaceListHeaderIR(QQuickItem* parent = nullptr);

    QVariant headerData() const { return headerData_; }
    void setHeaderData(const QVariant& data);
    const QString& label() const { return label_; }
    double headerWidth() const { return headerWidth_; }
    const QString& columnKey() const { return columnKey_; }

    bool selected() const { return selected_; }
    void setSelected(bool selected);
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);

    // -1 none, 0 descending, 1 ascending.
    int direction() const { return direction_; }
    bool fromLowerToUpper() const { return direction_ != 0; }
    void toggleDirection();
    double arrowScale() const { return fromLowerToUpper() ? -1 : 1; }
    double arrowOpacity() const { return arrowOpacity_; }

Q_SIGNALS:
    void headerDataChanged();
    void selectedChanged();
    void itemIndexChanged();
    void directionChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setDirection(int direction);

    QVariant headerData_;
    QString label_;
    QString columnKey_ = DEFAULT;
    double headerWidth_ = 0;
    bool selected_ = false;
    int itemIndex_ = -1;
    int direction_ = -1;
    double arrowOpacity_ = 0.8;
};

}  // namespace caldmere

Q_DECLARE_METATYPE(std::shared_ptr<caldmere::RaceRoomModel>)

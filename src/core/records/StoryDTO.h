#pragma once
// A story or verse that the player can share (scripture-themed edition; dormant here). The shared
// object's path ends with its id.

#include "core/records/Bindable.h"
#include "core/records/Record.h"

namespace caldmere {

class StoryDTO : public AbstractDTO, public Bindable {
public:
    QString id;
    QString type;
    QString title = QStringLiteral("");
    QString text = QStringLiteral("");
    QString feedpostKey;

    CALDMERE_FIELDS(StoryDTO, AbstractDTO, CALDMERE_FIELD(StoryDTO, id), CALDMERE_FIELD(StoryDTO, type),
                    CALDMERE_FIELD(StoryDTO, title), CALDMERE_FIELD(StoryDTO, text),
                    CALDMERE_FIELD(StoryDTO, feedpostKey))
};

}  // namespace caldmere

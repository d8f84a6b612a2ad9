#pragma once
// The picture of a billboard; the billboard popup loads and shows `url`. The size is carried as
// the server gives it.

#include "core/records/Bindable.h"
#include "core/records/Record.h"

namespace caldmere {

class BillboardImageDTO : public AbstractDTO, public Bindable {
public:
    QString url;
    qint32 width = 0;
    qint32 height = 0;

    CALDMERE_FIELDS(BillboardImageDTO, AbstractDTO, CALDMERE_FIELD(BillboardImageDTO, url),
                    CALDMERE_FIELD(BillboardImageDTO, width), CALDMERE_FIELD(BillboardImageDTO, height))
};

}  // namespace caldmere

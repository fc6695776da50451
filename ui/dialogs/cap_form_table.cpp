#include "ui/dialogs/cap_form_table.h"

DialogRect CapFormButtonRect(const CapFormButton& entry, PileKind kind)
{
    if (kind == PileKind::Round && entry.code == 14)
        return kRoundForm14Button;
    return entry.button;
}

PictureSize CapFormPictureSize(const CapFormButton& entry, PileKind kind)
{
    if (kind == PileKind::Round && entry.code == 7)
        return kRoundForm7PictureSize;
    return entry.size;
}

int CapFormPictureId(const CapFormButton& entry, PileKind kind)
{
    return kind == PileKind::Round ? entry.roundPictureId : entry.squarePictureId;
}

// The thirteen cap form buttons of the input dialogs and the pictures above them.
#pragma once

#include "engine/design_case.h"
#include "ui/framework/dialog_layout.h"

#include <array>

struct PictureSize {
    int width, height; //!< [pixels]
};

struct CapFormButton {
    int buttonId;
    CapForm code;
    DialogRect button; //!< the square dialog's; the round one moves only form 14's
    DialogRect picture; //!< the same in both dialogs
    int squarePictureId; //!< bitmap id in the square-pile dialog
    int roundPictureId; //!< bitmap id in the round-pile dialog
    PictureSize size; //!< the square-pile picture; the round one differs only for form 7
};

// clang-format off
inline constexpr std::array<CapFormButton, 13> kCapFormButtons = { {
    { 1007,  2, {  14,  38, 43, 13 }, {  21,  17, 25, 19 }, 112, 120, { 49, 37 } },
    { 2002,  3, {  63,  38, 43, 13 }, {  68,  14, 27, 23 }, 113, 121, { 53, 46 } },
    { 2003,  4, { 110,  38, 43, 13 }, { 121,  10, 23, 23 }, 114, 122, { 46, 46 } },
    { 2004,  5, { 161,  38, 43, 13 }, { 171,  13, 23, 23 }, 115, 123, { 46, 46 } },
    { 2005,  6, {  15,  89, 52, 13 }, {  24,  64, 29, 19 }, 116, 124, { 57, 37 } },
    { 1008,  7, {  79,  89, 52, 13 }, {  91,  60, 23, 26 }, 117, 125, { 65, 53 } },
    { 1011,  8, { 144,  89, 52, 13 }, { 155,  60, 26, 26 }, 101, 126, { 52, 52 } },
    { 2006,  9, {  15, 142, 52, 13 }, {  27, 117, 24, 23 }, 119, 127, { 47, 46 } },
    { 1009, 10, {  79, 142, 52, 13 }, {  86, 115, 37, 25 }, 102, 128, { 74, 50 } },
    { 1012, 11, { 144, 142, 52, 13 }, { 151, 112, 36, 27 }, 103, 129, { 72, 54 } },
    { 1013, 12, {  15, 204, 52, 13 }, {  23, 170, 36, 27 }, 105, 130, { 71, 53 } },
    { 1014, 14, {  79, 204, 52, 13 }, {  88, 166, 33, 32 }, 106, 131, { 65, 64 } },
    { 1015, 16, { 144, 204, 52, 13 }, { 152, 166, 37, 32 }, 107, 132, { 65, 64 } },
} };
// clang-format on

//! The round-pile dialog's form 14 button stands 5 units further left.
inline constexpr DialogRect kRoundForm14Button = { 74, 204, 52, 13 };
//! The round-pile picture of form 7 is smaller than the square-pile one.
inline constexpr PictureSize kRoundForm7PictureSize = { 57, 47 };

//! The button rectangle in the dialog of the pile kind.
DialogRect CapFormButtonRect(const CapFormButton& entry, PileKind kind);
//! The picture's size [pixels] in the dialog of the pile kind.
PictureSize CapFormPictureSize(const CapFormButton& entry, PileKind kind);
//! The picture's bitmap id in the dialog of the pile kind.
int CapFormPictureId(const CapFormButton& entry, PileKind kind);

#include "ui/dialogs/cap_form_pictures.h"

#include "output/qt_canvas.h"
#include "plan/cap_form_sketch.h"

#include <QPainter>

QImage DrawCapFormPicture(PileKind kind, CapForm code, PictureSize size)
{
    QImage picture(size.width, size.height, QImage::Format_RGB32);
    {
        QPainter painter(&picture);
        QtCanvas canvas(painter);
        DrawCapFormSketch(canvas, kind, code, { size.width, size.height });
    }
    return picture;
}

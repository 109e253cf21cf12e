#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QWidget>

#include "astro/types.h"
#include "mooncomp/moon_enums.h"

namespace mooncomp {

// The Moon as it looks on a date: a stored picture of the full Moon, chosen
// by MoonSize and MoonStyle, with the unlit part painted black for the phase,
// optionally marked with the site of the first crewed landing and turned.
// Every setting that changes the look rebuilds the picture; the widget only
// shows the picture at its top-left corner.
class TMoon : public QWidget {
    Q_OBJECT
    Q_PROPERTY(mooncomp::TAlign Align READ Align STORED false)
    Q_PROPERTY(mooncomp::TMoonSize MoonSize READ MoonSize WRITE SetMoonSize)
    Q_PROPERTY(double Date READ Date WRITE SetDate)
    Q_CLASSINFO("Date.storedWhen", "DateStored")
    Q_PROPERTY(QImage Picture READ Picture WRITE SetPicture STORED false)
    Q_PROPERTY(QIcon Icon READ BuildIcon WRITE SetIcon STORED false)
    Q_PROPERTY(mooncomp::TRotate Rotation READ Rotation WRITE SetRotation)
    Q_PROPERTY(bool ShowApollo11 READ ShowApollo11 WRITE SetShowApollo11)
    Q_PROPERTY(mooncomp::TMoonStyle MoonStyle READ MoonStyle WRITE SetMoonStyle)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool DateStored READ isDateStored STORED false)

public:
    // Shows the current local date and time, 64 pixels, classic style.
    explicit TMoon(QWidget* parent = nullptr);

    TAlign Align() const { return align_; }

    TMoonSize MoonSize() const { return moonSize_; }
    // Resizes the control to the size and rebuilds, even for the same size.
    void SetMoonSize(TMoonSize size);

    astro::TDateTime Date() const { return date_; }
    // Takes the phase angle of the instant and rebuilds, even for the same
    // instant. Raises what LunarPhaseAngle raises, and then changes nothing.
    void SetDate(astro::TDateTime date);
    // True once Date has been set after construction: only then is it persisted.
    bool isDateStored() const { return dateStored_; }
    // The phase angle shown, reduced to [0, 360): below 180 the Moon waxes.
    // That of Date, unless one was given since.
    astro::Extended PhaseAngle() const { return phaseAngle_; }
    // Shows the phase angle given (degrees, any turn), for a caller that has
    // it already, and rebuilds; Date, and with it the landing site's mark,
    // stays as it was.
    void SetPhaseAngle(astro::Extended phaseAngle);

    QImage Picture() const { return picture_; }
    // The same picture drawn at twice the size, shown on screens of twice
    // the density or more; null for sizes drawn only once.
    QImage SharpPicture() const { return sharpPicture_; }
    void SetPicture(const QImage&) {}  // the picture is always the control's own

    // The current picture as an icon of the system icon size, built anew on
    // every call from the settings (never from MoonSize).
    QIcon BuildIcon();
    void SetIcon(const QIcon&) {}  // the icon is always built by the control
    // The icon's image: the shaded and turned colour picture, opaque on the
    // disk and transparent elsewhere.
    QImage IconImage();
    // The system icon size is the style's large icon size unless set here;
    // an invalid size returns to the style's.
    void SetSystemIconSize(QSize size) { systemIconSize_ = size; }
    QSize SystemIconSize() const;

    TRotate Rotation() const { return rotation_; }
    void SetRotation(TRotate rotation);  // rebuilds only on a change

    bool ShowApollo11() const { return showApollo11_; }
    // Takes effect at the next rebuild.
    void SetShowApollo11(bool show) { showApollo11_ = show; }

    TMoonStyle MoonStyle() const { return moonStyle_; }
    void SetMoonStyle(TMoonStyle style);  // rebuilds only on a change

    // When true the control takes the size of its picture.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    QSize sizeHint() const override;

signals:
    // The picture has been rebuilt from the settings.
    void PictureRebuilt();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void RebuildPicture();
    void RebuildSharpPicture();
    // The landing-site marker, when due, then the unlit part of the disk.
    void DrawShadow(QImage& canvas, int centreX, int centreY, int radius, int markerX, int markerY) const;
    // Loads a picture into the resource buffer and hands out a copy.
    QImage LoadResource(const QString& name);
    void PictureChanged();

    TAlign align_ = alNone;
    QImage resourceBitmap_;
    TMoonSize moonSize_ = ms64;
    astro::Extended phaseAngle_ = 0;
    astro::TDateTime date_ = 0;
    bool dateStored_ = false;
    QIcon icon_;
    TRotate rotation_ = rot_none;
    bool showApollo11_ = false;
    TMoonStyle moonStyle_ = msClassic;
    bool autoSize_ = false;
    QSize systemIconSize_;
    QImage picture_;
    QImage sharpPicture_;
};

}  // namespace mooncomp

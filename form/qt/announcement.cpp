// The notification's accessible object: its role, and the sentence as its name.
#include "form/qt/announcement.h"

#include <QAccessibleWidget>

namespace {

// Qt asks for this object through the factory installed in the constructor; it gives the
// notification role and the current sentence as the name, which a screen reader says when the
// widget is shown.
class AnnouncementAccessible : public QAccessibleWidget {
  public:
    explicit AnnouncementAccessible(Announcement* announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? static_cast<Announcement*>(widget())->sentence()
                                         : QString();
    }
};

// Null for any object that is not an Announcement, so Qt falls back to other factories for it.
QAccessibleInterface* AccessibleAnnouncement(const QString&, QObject* object) {
    auto* announcement = dynamic_cast<Announcement*>(object);
    return announcement != nullptr ? new AnnouncementAccessible(announcement) : nullptr;
}

}  // namespace

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
    // The static installs the factory once per process, however many announcements are built.
    [[maybe_unused]] static const bool accessible =
        (QAccessible::installFactory(AccessibleAnnouncement), true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcement::Say(const QString& sentence) {
    hide();  // a sentence appears anew, the same one again too
    sentence_ = sentence;
    // Under every sibling, the one-pixel widget stays hidden behind the controls while shown.
    lower();
    show();
}

void Announcement::End() {
    hide();
    sentence_.clear();
}

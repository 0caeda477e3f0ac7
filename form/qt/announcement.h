// A sentence for screen readers that no control says: the verdict after VERIFICA.
#pragma once

#include <QString>
#include <QWidget>

// Qt 6.4 has no announcement for screen readers. This object has the role of a notification,
// which a screen reader says as it appears: it appears with each sentence, and goes again when
// the focus moves on, so that nothing says it once it may no longer be true. It draws nothing
// and takes no focus.
class Announcement : public QWidget {
  public:
    explicit Announcement(QWidget* parent);

    void Say(const QString& sentence);
    void End();
    const QString& sentence() const { return sentence_; }

  private:
    QString sentence_;
};

#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "model/Record.h"

namespace kestrix {

class Production;
class UserInterface;

// The script revisions window apart from importing: the revisions of an
// episode in import order, their titles and revision dates, deleting the
// latest revision, and the layout and paper size that turn script lines into
// pages. The import date is the import's own and cannot be edited.
class ScriptRevisionsWindowController : public QObject {
    Q_OBJECT
public:
    static inline const QStringList kLayouts = {QStringLiteral("NORMAL"), QStringLiteral("TIGHT"),
                                                QStringLiteral("VERY TIGHT")};
    static inline const QStringList kPaperSizes = {QStringLiteral("LETTER"), QStringLiteral("A4")};

    // `importing` tells whether an import is writing the file.
    ScriptRevisionsWindowController(Production& production, UserInterface& ui, QString episodeUUID,
                                    std::function<bool()> importing = {}, QObject* parent = nullptr);

    QList<Record> revisions() const;
    // Dates as the table shows them: the short localised date, "" when unset.
    static QString shownDate(const QString& storedDate);

    // False when refused (the alert was shown) or unchanged.
    bool setTitle(const QString& scriptRevisionUUID, const QString& title);
    bool setRevisionDate(const QString& scriptRevisionUUID, const QString& date);

    // Only the latest revision, and not while an import writes.
    bool canDelete(const QString& scriptRevisionUUID) const;
    bool deleteRevision(const QString& scriptRevisionUUID);

    QString layout() const;
    QString paperSize() const;
    int linesPerPage() const;
    bool setLayout(const QString& layout);
    bool setPaperSize(const QString& paperSize);
    static int linesPerPageForLayout(const QString& layout);

signals:
    void revisionsChanged();
    void statusChanged(const QString& text);
    // The current scenes changed: the document refills its list.
    void scenesChanged();

private:
    std::optional<Record> find(const QString& scriptRevisionUUID) const;
    bool importing() const { return importing_ && importing_(); }

    Production& production_;
    UserInterface& ui_;
    QString episodeUUID_;
    std::function<bool()> importing_;
};

}  // namespace kestrix

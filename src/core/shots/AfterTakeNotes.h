#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "model/Record.h"

namespace kestrix {

class Production;

// The notes sheet that opens after every cut: the take's status (Active,
// Circle, Hold, Ignore), All Complete, MOS and comments for every clip of the
// take at once, and one row per camera for that clip alone. Every change is
// stored at once.
class AfterTakeNotes {
public:
    struct Row {
        QString cameraTitle;
        QString takeText;  // the take's display number, with the run when there are several
        Record clip;
    };
    using Completion = std::function<void()>;

    AfterTakeNotes(Production& production, QList<Row> rows, QString takeNotes, bool isForWildTrack,
                   Completion completion);

    const QList<Row>& rows() const { return rows_; }
    QString takeNotes() const { return takeNotes_; }
    bool isForWildTrack() const { return isForWildTrack_; }
    QString comments() const { return comments_; }
    // The status every clip shares, "" when they differ.
    QString status() const;
    bool allMOS() const;
    // The production's select types (title and UUID), in list order.
    QList<Record> selectTypes() const;

    // For every clip of the take.
    void setStatus(const QString& status);
    void allComplete();
    void setMOS(bool mos);
    void copyTakeNotes();
    void setComments(const QString& text);

    // For one camera's clip.
    void setRowStatus(int row, const QString& status);
    void setRowTakeComplete(int row, bool complete);
    void setRowMOS(int row, bool mos);
    void setRowTailSticks(int row, bool tailSticks);
    void setRowComments(int row, const QString& text);
    void setRowSelectType(int row, const QString& selectTypeUUID);

    // Done: runs the completion once.
    void done();

private:
    void setForAll(const QString& column, const QVariant& value);
    void setForRow(int row, const QString& column, const QVariant& value);

    Production& production_;
    QList<Row> rows_;
    QString takeNotes_;
    bool isForWildTrack_;
    Completion completion_;
    QString comments_;
};

}  // namespace kestrix

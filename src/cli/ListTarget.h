#pragma once

#include <memory>

#include "app/Document.h"

namespace kestrix {
class MasterData;
class Production;
}  // namespace kestrix

namespace kestrix::cli {

class CliArguments;
class CliContext;

// What a list command works on: the production FILE or, with --master, the
// signed-in account's master data. `fileIndex` is where FILE stands among the
// positional arguments.
class ListTarget {
public:
    ListTarget(CliContext& context, const CliArguments& arguments, int fileIndex, Document::Access access);

    bool managingMaster() const { return managingMaster_; }
    Production* production() const { return document_ ? document_->currentProduction() : nullptr; }
    MasterData* master() const;
    QString accountUUID() const;

private:
    CliContext& context_;
    bool managingMaster_;
    std::unique_ptr<Document> document_;
};

}  // namespace kestrix::cli

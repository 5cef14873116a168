/*
 * Turns message keys into the English texts shown in dialog titles, dialog bodies, buttons and
 * labels across the program. All texts sit in one table, built once on first use and shared by
 * every lookup after it. Messages::text answers with the text, or with the key itself when the key
 * is unknown, and Messages::has only tests whether a key exists. Keys ending in TITLE usually hold
 * the dialog title for the body under the same key without that suffix, for example MESSAGE9TITLE
 * with MESSAGE9. Texts containing %1 or %2 are templates that the caller fills in.
 */
#include "ui/Messages.h"

#include <QHash>

namespace kestrix {

namespace {

// The function-local static is built once, on the first call from any caller; C++ makes that first
// initialization thread-safe. It lives until the program exits, and because it is returned by
// const reference, callers look texts up without rebuilding or copying the table. Every lookup
// goes through this function, so the table cannot be used before it exists, whatever the order in
// which other statics are initialized.
const QHash<QByteArray, QString>& table() {
    // Keys are compared as exact bytes, so case matters: "Placeholder" and "GENERIC" are separate
    // keys from any other spelling. A %1 or %2 is filled in by the caller, so "Camera %1 already
    // has a roll %2." with "A" and "3" reads "Camera A already has a roll 3.". A new entry needs a
    // unique key, and its placeholders must match the arguments its callers pass. QStringLiteral
    // holds the text as UTF-16, so the curly quotes and the ellipsis come through as typed. The
    // comment lines only group the entries; they do not affect lookups.
    static const QHash<QByteArray, QString> texts = {
        {"MESSAGE9TITLE", QStringLiteral("Production Title")},
        {"MESSAGE9", QStringLiteral("The production needs a title.")},
        {"MESSAGE1001", QStringLiteral("Press Return to keep the new title before locking it.")},
        {"MESSAGE1026TITLE", QStringLiteral("Close Production")},
        {"MESSAGE1026", QStringLiteral("Are you sure you want to close the production “%1”?")},
        {"MESSAGE1028TITLE", QStringLiteral("Number Dialogue")},
        {"MESSAGE1028",
         QStringLiteral("Are you sure you want to remove the numbers from all dialogue in this production?")},
        {"MESSAGE1030TITLE", QStringLiteral("Compact File")},
        {"MESSAGE1030", QStringLiteral("The production file has been compacted.")},
        {"STARTNEWFILETITLE", QStringLiteral("Save the New Production As")},
        {"CHECKFORUPDATES", QStringLiteral("Check for Updates")},
        {"UPDATESMESSAGE3", QStringLiteral("You are running the latest version of Kestrix S.")},
        {"NOINTERNETCONNECTION",
         QStringLiteral("There is no connection to the internet. Please check your network and try again.")},
        {"MESSAGE153TITLE", QStringLiteral("Remove Project")},
        {"MESSAGE153",
         QStringLiteral("Are you sure you want to remove this project from data sharing? If it is yours, no copy "
                        "receives changes any more; otherwise you leave it.")},
        {"MESSAGE154TITLE", QStringLiteral("Project Not Shared")},
        {"MESSAGE154",
         QStringLiteral("This project is no longer on the sharing service. Republish it to share it again.")},
        {"LOCATIONOFPICKLISTS", QStringLiteral("Choose the folder for your master lists.")},
        {"CANCELSHARINGMESSAGE",
         QStringLiteral("This participant has joined the shared project. Removing them stops their copy from "
                        "receiving changes.")},
        // Scene lists
        {"MESSAGE82TITLE", QStringLiteral("Delete Scene")},
        {"MESSAGE83", QStringLiteral("Are you sure you want to delete this scene and all of its earlier versions?")},
        {"MESSAGE85TITLE", QStringLiteral("Revise Scene")},
        {"MESSAGE85", QStringLiteral("Please select the scene to revise.")},
        {"MESSAGE87", QStringLiteral("This scene is already in the latest script revision.")},
        {"MESSAGE88TITLE", QStringLiteral("Add Scene")},
        {"MESSAGE88", QStringLiteral("Please import a script or add a script revision before adding scenes.")},
        {"MESSAGE97TITLE", QStringLiteral("Make Scene Current")},
        {"MESSAGE97", QStringLiteral("Are you sure you want to make this version of scene %1 the current version?")},
        {"UNSPECIFIED", QStringLiteral("UNSPECIFIED")},
        {"Placeholder", QStringLiteral("Placeholder")},
        {"GENERIC", QStringLiteral("Generic")},
        // Shoot days
        {"SHOOTDAYS", QStringLiteral("Shoot Days")},
        {"SHOOTDAY", QStringLiteral("Shoot Day")},
        {"SHOOTDAYTITLEPREFIX", QStringLiteral("Day ")},
        {"TOTALSLATES", QStringLiteral("Slates: %1")},
        {"TOTALCLIPS", QStringLiteral("Clips: %1")},
        {"TOTALWILDTRACKS", QStringLiteral("Wild Tracks: %1")},
        {"TOTALSCENESCREDITED", QStringLiteral("Scenes Credited: %1")},
        {"TOTALPAGESCREDITED", QStringLiteral("Pages Credited: %1")},
        {"TOTALERT", QStringLiteral("Estimated Running Time: %1")},
        {"TOTALART", QStringLiteral("Actual Running Time: %1")},
        {"VARIANCE", QStringLiteral("Variance")},
        {"MESSAGE104TITLE", QStringLiteral("Credit Scene")},
        {"MESSAGE104", QStringLiteral("Please choose the shoot day of the credit.")},
        {"MESSAGE105", QStringLiteral("Please enter the eighths of a page credited, as a whole number.")},
        {"MESSAGE106", QStringLiteral("Please enter the seconds of screen time credited, as a whole number.")},
        {"MESSAGE107", QStringLiteral("No page eighths are credited. Was the scene completed on this shoot day?")},
        {"MESSAGE111TITLE", QStringLiteral("Delete Shoot Day")},
        {"MESSAGE111",
         QStringLiteral("This shoot day has shots logged on it and cannot be deleted. Move or delete its shots first.")},
        {"MESSAGE112", QStringLiteral("Are you sure you want to delete the shoot day %1?")},
        {"MESSAGE113", QStringLiteral("There is already a shoot day titled '%1' in %2.")},
        {"MESSAGE1018TITLE", QStringLiteral("Add Shot")},
        {"SHOOTDAYNOTINUNIT", QStringLiteral("Only the file's creator and the participants of the unit may do this.")},
        // Script import
        {"MESSAGE69TITLE", QStringLiteral("Import Script")},
        {"MESSAGE1004", QStringLiteral("A script has already been imported into this revision. Add a new revision to "
                                       "import the revised script.")},
        {"MESSAGE1005", QStringLiteral("Choose the Script to Import")},
        {"MESSAGE1006", QStringLiteral("The script has been imported.")},
        {"MESSAGE1008", QStringLiteral("The safety copy of the production could not be made. Do you want to import "
                                       "the script anyway?")},
        {"MESSAGE1024TITLE", QStringLiteral("Scenes Not in the Script")},
        {"MESSAGE1024", QStringLiteral("These scenes are not in the imported script")},
        {"MESSAGE74TITLE", QStringLiteral("Import Script")},
        {"MESSAGE74", QStringLiteral("The file is not a Final Draft script.")},
        {"MESSAGE74A", QStringLiteral("The file is not a Movie Magic Screenwriter script.")},
        {"MESSAGE74B", QStringLiteral("Unable to read the Movie Magic Screenwriter file.")},
        {"MESSAGE75", QStringLiteral("The Final Draft file has no page layout. Open it in Final Draft, save it and "
                                     "try again.")},
        {"MESSAGE76", QStringLiteral("Importing Scene")},
        // Shot window
        {"TAKE", QStringLiteral("Take")},
        {"RUN", QStringLiteral("Run")},
        {"CUT", QStringLiteral("CUT")},
        {"ROLLTAKE", QStringLiteral("Roll Take")},
        {"ROLLPICKUP", QStringLiteral("Roll Pick-Up")},
        {"ROLLCONTINUOUS", QStringLiteral("Roll Continuous")},
        {"NEW", QStringLiteral("New")},
        {"WILDTRACK", QStringLiteral("Wild Track")},
        {"SLATE", QStringLiteral("Slate")},
        {"MESSAGE137", QStringLiteral("The slate cannot be empty.")},
        {"MESSAGE137A", QStringLiteral("Are you sure you want to change the slate from %1 to %2?")},
        {"MESSAGE138", QStringLiteral("Slate %1 is already used by another setup of this shoot day.")},
        {"SHOTUSEDONPREVDAY",
         QStringLiteral("Slate %1 was used on an earlier shoot day. Do you want to continue that slate? Its takes "
                        "will go on from the highest take number shot.")},
        {"MESSAGE1017TITLE", QStringLiteral("Add Scene to Shot")},
        {"MESSAGE1017", QStringLiteral("There is no scene %1 in the current script.")},
        {"MESSAGE1017A", QStringLiteral("This scene has no script text, so it cannot be covered by a shot.")},
        {"MESSAGE1017B", QStringLiteral("This scene is already in the shot.")},
        {"MESSAGE131", QStringLiteral("The camera lines drawn on the script for this shot will be erased. Do you "
                                      "want to continue?")},
        {"ADDCAMERA", QStringLiteral("Add Camera")},
        {"MESSAGE1016TITLE", QStringLiteral("Clear Camera Line")},
        {"MESSAGE1016", QStringLiteral("Are you sure you want to clear this camera's whole line?")},
        {"MESSAGE1016A", QStringLiteral("This camera's line covers every take. Start a new line for the current take "
                                        "(Yes), clear the whole line (No), or leave it (Cancel)?")},
        {"MESSAGE126TITLE", QStringLiteral("Repeat for Dialogue")},
        {"MESSAGE126", QStringLiteral("Place the same line on this character's later speeches in the shot?")},
        {"MESSAGE152TITLE", QStringLiteral("Paste Camera Line")},
        {"MESSAGE152", QStringLiteral("There is nothing to paste: copy a camera line of a shot that shares a scene "
                                      "with this one first.")},
        {"MESSAGE135", QStringLiteral("Takes of this shot have been recorded. Should the new camera get the same "
                                      "clips (times, timecodes, sound roll and clip numbers) for those takes?")},
        {"ALLCAMERASONSHOT", QStringLiteral("Every camera of the production's camera list is already on this shot.")},
        {"MESSAGE127TITLE", QStringLiteral("Delete Camera")},
        {"MESSAGE127", QStringLiteral("Are you sure you want to delete this camera and all of its clips from the "
                                      "shot?")},
        {"MESSAGE127TITLE2", QStringLiteral("Delete Camera")},
        {"MESSAGE1272", QStringLiteral("A shot needs at least one camera. Add another camera before deleting this "
                                       "one.")},
        {"MESSAGE136TITLE", QStringLiteral("Delete Take")},
        {"MESSAGE136", QStringLiteral("Are you sure you want to delete this take?")},
        {"MESSAGE119TITLE", QStringLiteral("Sound Roll")},
        {"MESSAGE119", QStringLiteral("The last sound roll has no number to count on from. Type the new sound roll "
                                      "instead.")},
        {"SHOWCOVERAGE", QStringLiteral("Show Coverage")},
        // Clip grids, camera rolls and wild-track forms.
        {"MESSAGE115TITLE", QStringLiteral("Camera Roll")},
        {"MESSAGE115", QStringLiteral("Choose the camera the roll belongs to.")},
        {"MESSAGE116", QStringLiteral("The roll needs a roll number.")},
        {"MESSAGE117", QStringLiteral("Camera %1 already has a roll %2.")},
        {"MESSAGE118", QStringLiteral("Roll %1 is already a roll of this camera; the roll was not renamed.")},
        {"MESSAGE120", QStringLiteral("Roll %1 holds clips and cannot be deleted.")},
        {"MESSAGE120A", QStringLiteral("Roll %1 is the current roll of a camera and cannot be deleted.")},
        {"MESSAGE139", QStringLiteral("Minutes must be a whole number of 0 or more.")},
        {"MESSAGE140", QStringLiteral("Seconds must be a number from 0 to 59.99.")},
        {"MINUTES", QStringLiteral("Minutes")},
        {"SECONDS", QStringLiteral("Seconds")},
        {"MESSAGE141TITLE", QStringLiteral("Time")},
        {"MESSAGE141", QStringLiteral("Type the time as HH:MM:SS, for example 14:05:30.")},
        {"MESSAGE142TITLE", QStringLiteral("Timecode")},
        {"MESSAGE142", QStringLiteral("Type the timecode as HH:MM:SS:FF with frames below %1.")},
        {"MESSAGE143TITLE", QStringLiteral("Recorded Time")},
        {"MESSAGE143", QStringLiteral("Type the recorded time as seconds or M:SS, not below zero.")},
        {"MESSAGE144TITLE", QStringLiteral("Not in the List")},
        {"MESSAGE144", QStringLiteral("%1 is not one of the list's items.")},
        {"MESSAGE145TITLE", QStringLiteral("Rolling")},
        {"MESSAGE145", QStringLiteral("The clip is rolling; its times, timecodes, rolls and clip number are set at the cut.")},
        {"MESSAGE146TITLE", QStringLiteral("Camera")},
        {"MESSAGE146", QStringLiteral("Camera %1 is already on this setup.")},
        {"MESSAGE148", QStringLiteral("A take of this setup is rolling; its slate can be changed after the cut.")},
        {"MESSAGE147TITLE", QStringLiteral("Undo")},
        {"MESSAGE147", QStringLiteral("The cell was changed since; the edit cannot be undone.")},
        {"ONDECKINSTRUCTIONS", QStringLiteral("These settings go to the camera's next take.")},
        {"ONDECKINSTRUCTIONSROLLINGTAKE", QStringLiteral("A take is rolling: these settings go to the rolling take.")},
        {"VIEW", QStringLiteral("View")},
        // Scene window
        {"MESSAGE91TITLE", QStringLiteral("Include Scene")},
        {"MESSAGE91", QStringLiteral("Are you sure you want to include this omitted scene in the script again?")},
        {"MESSAGE92TITLE", QStringLiteral("Omit Scene")},
        {"MESSAGE92", QStringLiteral("Are you sure you want to omit this scene?")},
        {"MESSAGE92A", QStringLiteral("This scene has shots or credits. Are you sure you want to omit it? Its shots "
                                      "and credits are kept.")},
        {"MESSAGE98TITLE", QStringLiteral("Scene Number")},
        {"MESSAGE98A", QStringLiteral("Are you sure you want to change the number of this scene?")},
        {"MESSAGE98", QStringLiteral("Another current scene of this episode is already numbered %1.")},
        {"NEWLOCATION", QStringLiteral("New Location")},
        {"NEWLOCATIONMESSAGE", QStringLiteral("%1 is not in the list of locations. Would you like to add it?")},
        {"OMIT", QStringLiteral("Omit")},
        {"INCLUDE", QStringLiteral("Include")},
        {"OMITTEDSCENETITLE", QStringLiteral("Omitted Scene")},
        {"OMITTEDSCENE", QStringLiteral("This scene is omitted: include it before changing its length, running "
                                        "times, int/ext, location or time of day.")},
        {"BADLENGTHTITLE", QStringLiteral("Length")},
        {"BADLENGTH", QStringLiteral("“%1” is no length. Type whole pages and eighths, for example 1 3/8.")},
        {"BADTIMETITLE", QStringLiteral("Running Time")},
        {"BADTIME", QStringLiteral("“%1” is no running time. Type minutes and seconds, for example 1:30.")},
        {"BADDAYTITLE", QStringLiteral("Day of the Week")},
        {"BADDAY", QStringLiteral("“%1” is no day of the week.")},
        {"BADDATETITLE", QStringLiteral("Script Date")},
        {"BADDATE", QStringLiteral("“%1” is no date. Type it as MM/dd/yyyy.")},
        {"INTEXTTITLE", QStringLiteral("Int/Ext")},
        {"INTEXTNOTINLIST", QStringLiteral("%1 is not in the Int/Ext list. Add it in the production's lists first.")},
        {"DELETESCRIPTPARTTITLE", QStringLiteral("Delete Script Part")},
        {"DELETESCRIPTPART", QStringLiteral("This part of the script is used by %1. Remove those lines and notes "
                                            "first.")},
        {"MESSAGE1011TITLE", QStringLiteral("Remove Character")},
        {"MESSAGE1011", QStringLiteral("Are you sure you want to remove this character from the scene?")},
        // Dialogue and action notes
        {"MESSAGE124TITLE", QStringLiteral("Delete Note")},
        {"MESSAGE124", QStringLiteral("Are you sure you want to delete this note?")},
        // Script revisions
        {"MESSAGE77TITLE", QStringLiteral("Delete Revision")},
        {"MESSAGE78", QStringLiteral("Are you sure you want to delete this revision? Every scene it changed goes back "
                                     "to its version in the revision before, and the scenes it added are deleted.")},
        {"DELETEREVISIONNOTLATEST", QStringLiteral("Only the latest revision can be deleted: the later ones build on "
                                                   "it.")},
        {"DELETEREVISIONIMPORTING", QStringLiteral("A script is being imported. Delete the revision when the import "
                                                   "has finished.")},
        {"DELETEREVISIONINUSE", QStringLiteral("This revision cannot be deleted: its scenes are in use.\n\n%1")},
        {"DELETINGREVISION", QStringLiteral("Deleting the revision…")},
        {"MESSAGE1002TITLE", QStringLiteral("Revision Title")},
        {"MESSAGE1002", QStringLiteral("A revision needs a title.")},
    };
    // Every call returns this same instance, so two iterators from separate calls belong to the
    // same hash and can be compared, as text does.
    return texts;
}

}  // namespace

// The key is copied into a QByteArray up to its terminating zero, to match the table's key type.
// An unknown key is returned as the visible text itself, decoded as Latin-1: text("NOSUCHKEY")
// gives "NOSUCHKEY", not an empty string. A mistyped key therefore shows up on screen as the raw
// key instead of a blank dialog. The result of table() is called twice, which is fine because both
// calls return the one static table.
QString Messages::text(const char* key) {
    const auto it = table().find(QByteArray(key));
    return it == table().end() ? QString::fromLatin1(key) : *it;
}

// Needed because text never reports a missing key: its fallback looks like an ordinary string. A
// caller that must tell a real text from the echoed key checks here first, with the same exact,
// case-sensitive byte comparison that text uses.
bool Messages::has(const char* key) { return table().contains(QByteArray(key)); }

}  // namespace kestrix

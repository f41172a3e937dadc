/*
 * Looks up a process number in a table of messages, shows the matching box and turns the reply
 * into a yes or no on running the process. A row pairs its text with one of five box styles, and
 * the style holds the answer that lets the process go ahead, so no process needs a branch of its
 * own. A process without a row passes without a box. Spoken text, where a row has some, is sent
 * before the box is opened.
 */
#include "workspace/menus/rules/ProcessNotices.h"

#include "workspace/processes/ProcessSet.h"

namespace kv {
namespace {

/// A kind of box, and the answer to it on which the process runs.
struct NoticeBox {
    BoxKind Kind;
    Buttons Choices;
    // Compared with the reply in AcceptsProcessNotice, except for an Ok-only box, whose reply is
    // not looked at.
    Answer GoOn;
    OptionalPlace Place;
};

constexpr NoticeBox kNote{BoxKind::Note, Buttons::Ok, Answer::Ok, {}};
constexpr NoticeBox kReminder{BoxKind::Information, Buttons::OkCancel, Answer::Ok, kMainPlace};
constexpr NoticeBox kConfirmation{BoxKind::Confirmation, Buttons::YesNoCancel, Answer::Yes, kMainPlace};
constexpr NoticeBox kWarning{BoxKind::Warning, Buttons::YesNo, Answer::Yes, kMainPlace};
// Here No runs the process: the text asks whether to exit, so Yes is the answer that backs out.
constexpr NoticeBox kOfferToLeave{BoxKind::Warning, Buttons::YesNo, Answer::No, kMainPlace};

struct Notice {
    // Process numbers as text, separated by commas: "44, 2752" gives one row to two processes.
    ProcessSet Processes;
    NoticeBox Box;
    const char* Text;
    // Null where nothing is to be spoken, which is every row but that of 83.
    const char* Spoken = nullptr;
};

// The question must fit the GoOn of its style: "Continue" goes with a style that runs on Yes,
// "Exit to do this?" with the one that runs on No.
constexpr Notice kNotices[] = {
    {"2132", kConfirmation,
     "RANDCUTS: This process produces multiple outputs.\n"
     "These will be saved as permanent files, outside the Patchgrid.\n"
     "PLEASE SUPPLY A BASE OUTFILE NAME ON THE PARAMETER PAGE.\n\nContinue (YES/NO) ?"},
    {"218", kConfirmation,
     "ZERO-EXTRACT: This process produces multiple outputs.\n"
     "These will be saved as permanent files, outside the Patchgrid.\nContinue (YES/NO) ?"},
    {"471", kConfirmation,
     "SPECULATE: This process produces multiple outputs.\n"
     "These will be saved as permanent files, outside the Patchgrid.\n"
     "PLEASE SUPPLY A BASE OUTFILE FOLDER AND NAME ON THE PARAMETER PAGE.\n\nContinue (YES/NO) ?"},
    {"98", kReminder,
     "-------------- MAKE 2 --------------\nInfile 2: Formant file (.for)\nInfile 3: Envelope file (.evl)\n"
     "N.B. Auto-conversion is not possible for Infile 3."},
    {"44, 2752", kOfferToLeave,
     "You are recommended to reduce the input level\nbefore operating this process.\nExit to do this?"},
    {"266", kWarning,
     "-------------- PSOW INTERLEAVE --------------\nInfile 2 should be a MONO .wav file\n"
     "Please convert your second source as necessary.\n\nCONTINUE? "},
    {"267", kWarning,
     "-------------- PSOW REPLACE --------------\nInfile 2 should be a MONO .wav file\n"
     "Please convert your second source as necessary.\n\nCONTINUE? "},
    {"1773, 2221", kNote,
     "TRANSIT \"Filtered\". This function requires:\n2 inputs only (i.e. 1 more).\n\n"
     "N.B. The function does NOT create a filtered effect.\n"
     "To achieve this, the extra input would need to be a\nfiltered version of the 1st sound."},
    {"1774, 2222", kNote,
     "TRANSIT \"Doppler\". This function requires:\n2 or more inputs (i.e. min. 1 more).\n\n"
     "N.B. The function does NOT create a Doppler effect.\n"
     "To achieve this, the extra inputs would need to be\ntranspositions of the 1st sound."},
    {"1775, 2223", kNote,
     "TRANSIT \"Doppler-Filtered\". This function requires:\nMinimum of 4 inputs (i.e. at least 3 more).\n\n"
     "N.B. The function does NOT create a filtered Doppler effect.\n"
     "To achieve this, the extra inputs would need to be\n filtered transpositions of the 1st sound."},
    {"1776", kNote, "TRANSIT \"Sequence\". This function requires an:\nodd no. of 3 or more inputs (total)."},
    {"2224", kNote, "TRANSIT \"Sequence\". This function requires an\nodd no. of 3 or more inputs (total)."},
    {"83", kNote,
     "                       SpPrint: Print Analysis Data\n"
     "                       -------------------------------------------\n"
     "          WARNING! This operation produces a\n"
     "          very large textfile called <filename>ana.txt\nKEEP THE WINDOWS PARAMETER TO A MINIMUM",
     "Message: Keep the windows parameter to a minimum as this operation produces a huge textfile."},
};

} // namespace

bool AcceptsProcessNotice(int process, Dialogs& user, SpeechChannel& speech)
{
    const Notice* notice = RowOfProcess(kNotices, process);
    if (!notice)
        return true;
    if (notice->Spoken)
        speech.SpeakText(notice->Spoken);
    const NoticeBox& box = notice->Box;
    const Answer answer = user.Ask(box.Kind, notice->Text, box.Choices, box.Place);
    // An Ok-only box merely informs, so the process runs however it is closed. For 2132, No and
    // Cancel both differ from Yes and give false; for 44, Yes differs from No and gives false.
    return box.Choices == Buttons::Ok || answer == box.GoOn;
}

} // namespace kv

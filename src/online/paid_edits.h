// What a services edit costs or pays: the team's price, a heart given away and the coins for helping, a heart
// accepted. Such an edit lives in two files, the services file and the profile, and its takings reach the profile
// once, whatever copies of it exist.
//
// Before the edit leaves, the profile notes what it will take or give under a mark that the edit carries to its
// commit (the host writes nothing before that note is on the disk); the services file keeps the mark in the commit's
// own transaction. The answer settles it: a stored edit's takings go to the wallet in the frame that marks the note
// paid. Then the services file spends the mark, and once it has, the note goes. A note that a killed game left is
// settled at the next sign-in: a waiting one by claiming its mark, a paid one by spending the mark again. So a copy of
// the profile taken while a note waited, put back once the mark is spent, pays nothing; and of two copies that start
// together, only the one whose claim comes first pays.
#pragma once

#include <memory>
#include <string>

// Added to the wallet when the edit is stored; a price is negative.
struct Takings {
    int diamonds = 0;
    int coins = 0;
    int hearts = 0;

    bool empty() const { return diamonds == 0 && coins == 0 && hearts == 0; }
};

// What a counted commit carries from the tap that asked for it: the mark of the note of its takings, if it has any,
// and the flag that its waiting screen raises once it gives up.
struct EditTicket {
    std::string mark;
    std::shared_ptr<const bool> givenUp;
};

namespace paid_edits {

// Notes the takings of an edit about to be sent, and returns the mark that its commit carries.
std::string open(const Takings& takings);
// The commit of the mark is on its way: from then on its answer settles the note.
void sending(const std::string& mark);
// Drops the note of an edit whose commit was never sent.
void dropUnsent(const std::string& mark);
// How the commit of a mark went, or was found to have gone.
void settle(const std::string& mark, bool stored);
// The services file has spent the mark of a paid note.
void spent(const std::string& mark);
// Looks up the notes that an earlier run left: at each sign-in, or once the connection lost at it is back.
void findUnsettled();
// A host that goes drops what it had yet to send: the notes of this run are then looked up like those of an earlier
// one.
void forgetAwaitedMarks();

}  // namespace paid_edits

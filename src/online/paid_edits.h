// What a services edit costs or pays: the team's price, a heart given away and the coins for helping, a heart
// accepted. Such an edit lives in two files, the services file and the profile, and keeps both or neither.
//
// Before the edit leaves, the profile notes what it will take or give under a mark that the commit carries (the host
// writes nothing before that note is on the disk). The answer settles it: a stored edit's takings go to the wallet in
// the frame that drops the note. A note that a killed game left is settled at the next sign-in by whether the services
// file holds its mark.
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

namespace paid_edits {

// Notes the takings of the edit about to be sent. The next counted commit carries its mark.
void open(const Takings& takings);
// The mark for the commit being sent, or none; from then on the answer settles it.
std::string takeMark();
// The flag that the waiting screen of the edit about to be sent raises once it gives up; the counted commit takes it.
void watch(std::shared_ptr<const bool> givenUp);
std::shared_ptr<const bool> takeGivenUp();
// Drops the note of an edit that was never sent, and its flag.
void dropUnsent();
// How the commit of a mark went, or was found to have gone.
void settle(const std::string& mark, bool stored);
// Looks up the notes that an earlier run left: at each sign-in, or once the connection lost at it is back.
void findUnsettled();
// A host that goes drops what it had yet to send: the notes of this run are looked up like those of an earlier one.
void forgetSent();

}  // namespace paid_edits

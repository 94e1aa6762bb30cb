// How the download of restaurant packs stands. The host's answers set these values through the functions below and the
// screens poll them.
#pragma once

extern const bool& isDownloadStart;   // All missing packs are being fetched in the background.
extern const bool& isDownloadCancel;  // The download was cancelled or failed; whoever shows it clears this.
extern const int& DW_Percentage;

void setDownloadStart(bool started);
void setDownloadCancel(bool cancelled);
// Answers whether the download was cancelled, and clears that.
bool takeDownloadCancel();
void setDownloadPercentage(int percent);

// A stored bool, raised whenever a pack arrives and cleared by the screen that refreshes on it.
inline constexpr const char* kKeyDownloadSuccess = "isFileDownloadSuccess";

// How the download of restaurant packs stands. The host's answers set these values and the screens poll them.
#pragma once

inline bool isDownloadStart = false;   // All missing packs are being fetched in the background.
inline bool isDownloadCancel = false;  // The download was cancelled or failed; whoever shows it clears this.
inline int DW_Percentage = 0;

// A stored bool, raised whenever a pack arrives and cleared by the screen that refreshes on it.
inline constexpr const char* kKeyDownloadSuccess = "isFileDownloadSuccess";

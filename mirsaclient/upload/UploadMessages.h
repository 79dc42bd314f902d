#pragma once
// The upload's texts: messages with their captions, the status texts, and the names and
// credentials of the transfer.

#include "mirsaclient/resources/Strings.h"  // "TALVO" and "TALVO-Client"

namespace mirsa {

inline constexpr const char* kCaptionTalvoClientUpper = "TALVO-CLIENT";
inline constexpr const char* kCaptionUpload = "TALVO-UPLOAD";
inline constexpr const char* kCaptionAcknowledgement = "LENDER'S ACKNOWLEDGEMENT";
inline constexpr const char* kCaptionSystemError = "Error";  // the system's, for a plain box

inline constexpr const char* kModemQuestion =
    "The Application Fails if Modem Not Connected. Do you Want to Continue ?";
inline constexpr const char* kNoDataToSend = "No Data to send";
inline constexpr const char* kTemporaryFileFailed = "Failed to create Temporary File";
inline constexpr const char* kEnterOfficer = "Please Enter the Officer name and Designation";
inline constexpr const char* kInvalidPassword = "Invalid Password";
inline constexpr const char* kErrorConnectingDevice = "Error Connecting device";
inline constexpr const char* kVersionNotVerified =
    "Version Information could not be verified - Contact administrator";
inline constexpr const char* kOlderVersion =
    "You are using an older version of Korvex\nPlease download the correct version to proceed "
    "with upload";
inline constexpr const char* kTransferError = "Error in file transfer";
inline constexpr const char* kTransferSucceeded =
    "File Transferred Successfully\nYour application will take approximately 4 hours to be "
    "processed";
inline constexpr const char* kUnexpectedError = "Unexpected Error Occured";

// Status texts of the progress window and of the dialog.
inline constexpr const char* kStatusInitializing = "Initializing...";
inline constexpr const char* kStatusInitialised = "Initialised...";
inline constexpr const char* kStatusCheckingServer = "Checking Server Address...";
inline constexpr const char* kStatusCheckingData = "Checking Data...";
inline constexpr const char* kStatusCheckingConnections = "Checking Existing Connections...";
inline constexpr const char* kStatusServerReached = "Connection Established for server...";
inline constexpr const char* kStatusReadingFiles = "Reading Files...";
inline constexpr const char* kStatusInitializingTransfer = "Initializing File Transfer..";
inline constexpr const char* kStatusTransferring = "Transferring File...";
inline constexpr const char* kStatusTransferred = "File Transferred.";
inline constexpr const char* kStatusTransferError = "Error in file transfer.";

// The transfer: the user for the line and for FTP, the version file, the packages' folder.
inline constexpr const char* kUploadUser = "korvexuser";
inline constexpr const char* kUploadPassword = "plumbtrevasoke";
inline constexpr const char* kVersionFilePath = "/mirsa/korvex/verikorv.tlv";
inline constexpr const char* kPackageFolder = "/MIRSA/Korvex/new/";
inline constexpr unsigned kVersionFileLimit = 64 * 1024;  // bytes

}  // namespace mirsa

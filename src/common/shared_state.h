#pragma once

// The running program's shared state: one instance of each value for the
// whole run, owned by the application shell and read and written by every
// screen. There is one user-interface thread, so nothing here is locked.
// Before its first write a text is empty, a number 0, a truth value false,
// and a connection not yet created.

#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/value.h"

#include <memory>
#include <string>

namespace despatchly::common {

// Connections and scratch record sets. "Change Month" reopens the main
// connection by replacing the object.
extern std::unique_ptr<db::Connection> gMainConnection;   // the monthly database
extern std::unique_ptr<db::Connection> gAdminConnection;  // the administration database
extern std::unique_ptr<db::Connection> gAdminConnection2; // second one, opened with the configuration
extern db::Recordset gRecordset;
extern db::Recordset gWorkRecordset;
extern db::Recordset gRecordset2;

// Installation and start-up values.
extern std::string gAppTitle;  // the caption of every message box that names none
extern std::string gStationCode;
extern std::string gInvoiceStationCode;
extern std::string gDrsPrefix;
extern std::string gAdminDatabase;
extern std::string gAdminDatabase2;
// The accounts database the delivery charges are posted to (empty: the
// engine layer's default name).
extern std::string gAccountsDatabase;
// The firm's PAN and service tax registration number, printed in the notes
// of the delivery expense statements.
extern std::string gFirmPan;
extern std::string gServiceTaxRegistrationNo;
// The firm's billing and accounts contacts printed in the cargo tax
// invoices' notes.
extern std::string gBillingPhone;
extern std::string gBillingWhatsApp;
extern std::string gBillingEmail;
extern std::string gAccountsWhatsApp1;
extern std::string gAccountsWhatsApp2;
extern std::string gAccountsEmail;
extern std::string gMonthDatabase;
extern std::string gServerName;
extern std::string gDbUser;
extern std::string gDbPassword;  // handed only to the database engine: never show or log it
extern std::string gDbProvider;
// Where the databases are beyond the server name: the engine ("SQLITE" or
// "POSTGRES"), the server's port and the server database holding the
// station's schemas (PostgreSQL).
extern std::string gDbEngine;
extern std::string gDbPort;
extern std::string gDbServerDatabase;
extern std::string gAppVersion;
extern int gMaxConsignmentLength;
extern double gDefaultWeight;
extern bool gMainOffice;
extern bool gLocalManifestCheck;
extern std::string gLateArrivalTime;  // "hh:mm:ss"
extern std::string gGstStatus;

// Company and branch texts.
extern std::string gCompanyName;
extern std::string gCompanyCity;
extern std::string gCompanyGstId;
extern std::string gCompanyAddress1;
extern std::string gCompanyAddress2;
extern std::string gMainBranchName;
extern std::string gMainBranchPhone;
extern std::string gBranchCode;  // the branch being worked on
extern std::string gBranchName;
extern std::string gBranchPhone;

// Login state and rights, written once by the login.
extern std::string gUserName;
extern std::string gMachineId;
extern std::string gUserCategory;
extern std::string gUserBranchCode;
extern std::string gUserBranchName;
extern std::string gUserBranchMobile;
extern bool gBranchTdLock;
extern bool gBranchImpLock;
extern bool gRightRunMaster;
extern bool gRightRunsheetEntry;
extern bool gRightRunsheetQuery;
extern bool gRightRunsheetEdit;
extern bool gRightRunAreaChange;
extern bool gRightPenDocEntry;
extern bool gRightRetPodCheck;
extern bool gRightRetPodEntry;
extern bool gRightIncomingMF;
extern bool gRightIncMFHotc;
extern bool gRightIncMFWeightEdit;
extern bool gRightIncMFNoChange;
extern bool gRightIncMFRpt;
extern bool gRightMismatchReport;
extern bool gRightIncMFCumRpt;
extern bool gRightRunsheetReports;
extern bool gRightNonDelivery;

// Configuration values and the printer style derived from them.
extern std::string gReportPath;
extern std::string gPrintFilePath;
extern std::string gRtfTemplateFile;
extern std::string gRtfPrintFile;
extern std::string gRunsheetPrinterName;
extern std::string gPdfPrintPath;  // the PDF printer's folder
extern std::string gUploadPath;    // the upload text files' folder (empty: the default)
extern std::string gPrintBarcode;  // "YES" or "NO"
extern std::string gReportPrinterType;  // "LASER" or anything else (dot-matrix)
extern std::string gFontTitle;
extern std::string gFontNormal;
extern std::string gFontCondensed;
extern int gPageWidth;
extern std::string gLeftMargin;
extern int gLaserFontSize;
extern int gScaleComPort;
extern bool gScaleEnabled;
extern std::string gScaleSettings;
extern std::string gScaleType;

// Padding strings for text printing, built once by InitSpaceStrings.
extern std::string gSpaces0;
extern std::string gSpaces1;
extern std::string gSpaces2;
extern std::string gSpaces3;
extern std::string gSpaces4;
extern std::string gSpaces5;
extern std::string gSpaces6;
extern std::string gSpaces7;
extern std::string gSpaces8;
extern std::string gSpaces9;
extern std::string gSpaces10;
extern std::string gSpaces20;
extern std::string gSpaces30;
extern std::string gSpaces40;
extern std::string gSpaces50;
extern std::string gSpaces60;
extern std::string gSpaces70;
extern std::string gSpaces80;
extern std::string gSpaces90;
extern std::string gSpaces100;
extern std::string gSpaces110;
extern std::string gSpaces120;

// Mode values a menu command sets before it opens a screen; each keeps the
// last value given.
extern std::string gRunsheetMode;
extern int gLoadNo;
extern std::string gPartyType;
extern bool gPickupCenter;
extern bool gPickupCenterReprint;
extern std::string gNDAction;
extern std::string gDocKind;
extern std::string gMFQueryMode;
extern std::string gStatusMasterKind;
extern std::string gCumRptKind;
extern std::string gMismatchKind;
extern std::string gNDReprintKind;
extern std::string gNDReturnKind;
extern std::string gNDReportKind;
extern std::string gRetPodCumKind;
extern std::string gUserWiseKind;
extern bool gDummyPodMode;

// Values one screen or helper hands to the next.
extern std::string gLookupValue1;
extern std::string gLookupValue2;
extern std::string gLookupValue3;
extern long gSelectedRunsheetNo;
extern db::DateTime gSelectedRunsheetDate;
extern std::string gNDReasonCode;
extern db::DateTime gServerDate;
extern std::string gAmountInWords;
extern std::string gTextBeforeApostrophe;
extern std::string gTextAfterApostrophe;
extern double gIgstRate;
extern double gCgstRate;
extern double gSgstRate;
extern double gServiceTaxRate;
extern double gSbcTaxRate;
extern double gKkcTaxRate;

// Builds the padding strings: gSpaces0 empty, gSpaces1 to gSpaces10, then
// ten spaces more at a time up to gSpaces110.
void InitSpaceStrings();

// Puts every value back to its state before the first write and closes the
// connections: a program run starts from here, and so does each test that
// runs start-up within one process.
void ResetSharedState();

} // namespace despatchly::common

/*
 * Defines the program-wide values and puts them back to their starting state, both generated from
 * one list of names per type. Each list takes the name of another macro as X and applies it to
 * every entry, once with a defining macro and once with the resetting one. The padding texts are
 * in the text list too, so ResetSharedState empties them and InitSpaceStrings has to run again
 * before they are used.
 */
#include "common/shared_state.h"

namespace despatchly::common {

// Each value is listed once, by type; the lists give both its definition and
// its reset, so a value added later cannot be left out of ResetSharedState.
#define DESPATCHLY_SHARED_CONNECTIONS(X) X(gMainConnection) X(gAdminConnection) X(gAdminConnection2)

#define DESPATCHLY_SHARED_RECORDSETS(X) X(gRecordset) X(gWorkRecordset) X(gRecordset2)

// Every name here needs an extern std::string of the same name in the header. Each line but the
// last must end in its backslash, or the list stops there and the rest is read as ordinary code.
#define DESPATCHLY_SHARED_TEXTS(X)                                                                             \
    X(gAppTitle) X(gStationCode) X(gInvoiceStationCode) X(gDrsPrefix) X(gAdminDatabase) X(gAdminDatabase2)     \
    X(gAccountsDatabase) X(gFirmPan) X(gServiceTaxRegistrationNo) X(gBillingPhone) X(gBillingWhatsApp)          \
    X(gBillingEmail) X(gAccountsWhatsApp1) X(gAccountsWhatsApp2) X(gAccountsEmail)                            \
    X(gMonthDatabase) X(gServerName) X(gDbUser) X(gDbPassword) X(gDbProvider) X(gDbEngine) X(gDbPort)        \
    X(gDbServerDatabase) X(gAppVersion)                   \
    X(gLateArrivalTime) X(gGstStatus) X(gCompanyName) X(gCompanyCity) X(gCompanyGstId) X(gCompanyAddress1)     \
    X(gCompanyAddress2) X(gMainBranchName) X(gMainBranchPhone) X(gBranchCode) X(gBranchName) X(gBranchPhone)   \
    X(gUserName) X(gMachineId) X(gUserCategory) X(gUserBranchCode) X(gUserBranchName) X(gUserBranchMobile)     \
    X(gReportPath) X(gPrintFilePath) X(gRtfTemplateFile) X(gRtfPrintFile) X(gRunsheetPrinterName) X(gPdfPrintPath) X(gUploadPath) \
    X(gPrintBarcode) X(gReportPrinterType) X(gFontTitle) X(gFontNormal) X(gFontCondensed) X(gLeftMargin)       \
    X(gScaleSettings) X(gScaleType) X(gSpaces0) X(gSpaces1) X(gSpaces2) X(gSpaces3) X(gSpaces4) X(gSpaces5)    \
    X(gSpaces6) X(gSpaces7) X(gSpaces8) X(gSpaces9) X(gSpaces10) X(gSpaces20) X(gSpaces30) X(gSpaces40)        \
    X(gSpaces50) X(gSpaces60) X(gSpaces70) X(gSpaces80) X(gSpaces90) X(gSpaces100) X(gSpaces110) X(gSpaces120)  \
    X(gRunsheetMode) X(gPartyType)                                                                              \
    X(gNDAction) X(gDocKind) X(gMFQueryMode) X(gStatusMasterKind) X(gCumRptKind) X(gMismatchKind)              \
    X(gNDReprintKind) X(gNDReturnKind) X(gNDReportKind) X(gRetPodCumKind) X(gUserWiseKind) X(gLookupValue1)    \
    X(gLookupValue2) X(gLookupValue3) X(gNDReasonCode) X(gAmountInWords) X(gTextBeforeApostrophe)              \
    X(gTextAfterApostrophe)

#define DESPATCHLY_SHARED_FLAGS(X)                                                                             \
    X(gMainOffice) X(gLocalManifestCheck) X(gBranchTdLock) X(gBranchImpLock) X(gRightRunMaster)                \
    X(gRightRunsheetEntry) X(gRightRunsheetQuery) X(gRightRunsheetEdit) X(gRightRunAreaChange)                 \
    X(gRightPenDocEntry) X(gRightRetPodCheck) X(gRightRetPodEntry) X(gRightIncomingMF) X(gRightIncMFHotc)      \
    X(gRightIncMFWeightEdit) X(gRightIncMFNoChange) X(gRightIncMFRpt) X(gRightMismatchReport)                  \
    X(gRightIncMFCumRpt) X(gRightRunsheetReports) X(gRightNonDelivery) X(gScaleEnabled) X(gPickupCenter)       \
    X(gPickupCenterReprint) X(gDummyPodMode)

#define DESPATCHLY_SHARED_INTS(X)                                                                              \
    X(gMaxConsignmentLength) X(gPageWidth) X(gLaserFontSize) X(gScaleComPort) X(gLoadNo)

#define DESPATCHLY_SHARED_LONGS(X) X(gSelectedRunsheetNo)

#define DESPATCHLY_SHARED_REALS(X)                                                                             \
    X(gDefaultWeight) X(gIgstRate) X(gCgstRate) X(gSgstRate) X(gServiceTaxRate) X(gSbcTaxRate) X(gKkcTaxRate)

#define DESPATCHLY_SHARED_DATES(X) X(gSelectedRunsheetDate) X(gServerDate)

// The pointer starts null, so a connection must be created and stored here before it is
// dereferenced.
#define DESPATCHLY_DEFINE_CONNECTION(name) std::unique_ptr<db::Connection> name;
#define DESPATCHLY_DEFINE_RECORDSET(name) db::Recordset name;
#define DESPATCHLY_DEFINE_TEXT(name) std::string name;
#define DESPATCHLY_DEFINE_FLAG(name) bool name = false;
#define DESPATCHLY_DEFINE_INT(name) int name = 0;
#define DESPATCHLY_DEFINE_LONG(name) long name = 0;
#define DESPATCHLY_DEFINE_REAL(name) double name = 0.0;
#define DESPATCHLY_DEFINE_DATE(name) db::DateTime name;
// One macro serves all the types, because empty braces give a null pointer, an empty text, false
// or zero according to the variable. Assigning to a connection destroys the object it owned.
#define DESPATCHLY_RESET(name) name = {};

// X(gMainConnection) becomes "std::unique_ptr<db::Connection> gMainConnection;". Objects of one
// source file are destroyed in reverse order of definition, so at a normal exit the record sets go
// before the connections, the opposite of the order in ResetSharedState.
DESPATCHLY_SHARED_CONNECTIONS(DESPATCHLY_DEFINE_CONNECTION)
DESPATCHLY_SHARED_RECORDSETS(DESPATCHLY_DEFINE_RECORDSET)
DESPATCHLY_SHARED_TEXTS(DESPATCHLY_DEFINE_TEXT)
DESPATCHLY_SHARED_FLAGS(DESPATCHLY_DEFINE_FLAG)
DESPATCHLY_SHARED_INTS(DESPATCHLY_DEFINE_INT)
DESPATCHLY_SHARED_LONGS(DESPATCHLY_DEFINE_LONG)
DESPATCHLY_SHARED_REALS(DESPATCHLY_DEFINE_REAL)
DESPATCHLY_SHARED_DATES(DESPATCHLY_DEFINE_DATE)

void InitSpaceStrings() {
    gSpaces0.clear();
    // Position decides length: entry i gets i + 1 spaces, so gSpaces1 must stay first and
    // gSpaces10 last.
    std::string* const shortOnes[] = {&gSpaces1, &gSpaces2, &gSpaces3, &gSpaces4, &gSpaces5,
                                      &gSpaces6, &gSpaces7, &gSpaces8, &gSpaces9, &gSpaces10};
    for (std::size_t i = 0; i < std::size(shortOnes); ++i)
        *shortOnes[i] = std::string(i + 1, ' ');
    // The longer strings grow by ten spaces at a time.
    std::string longer = gSpaces10;
    // The null entry stands for the ten-space step, already stored in gSpaces10; it keeps entry k
    // at 10 * (k + 1) spaces.
    std::string* const longOnes[] = {nullptr, &gSpaces20, &gSpaces30,  &gSpaces40, &gSpaces50, &gSpaces60,
                                     &gSpaces70, &gSpaces80, &gSpaces90,  &gSpaces100, &gSpaces110, &gSpaces120};
    for (std::string* target : longOnes) {
        if (target)
            *target = longer;
        // Growing after the store, and on the null entry too, makes the text 20 long when
        // gSpaces20 is reached and 120 at gSpaces120.
        longer += gSpaces10;
    }
}

// The variables stay in place and only their contents change, so a reference to one remains valid.
// A reference to a connection object itself does not: a row source made by
// RecordsetRowSource::ofQuery on one of these connections must not be refreshed afterwards.
void ResetSharedState() {
    // Connections close before anything else is cleared.
    DESPATCHLY_SHARED_CONNECTIONS(DESPATCHLY_RESET)
    DESPATCHLY_SHARED_RECORDSETS(DESPATCHLY_RESET)
    DESPATCHLY_SHARED_TEXTS(DESPATCHLY_RESET)
    DESPATCHLY_SHARED_FLAGS(DESPATCHLY_RESET)
    DESPATCHLY_SHARED_INTS(DESPATCHLY_RESET)
    DESPATCHLY_SHARED_LONGS(DESPATCHLY_RESET)
    DESPATCHLY_SHARED_REALS(DESPATCHLY_RESET)
    DESPATCHLY_SHARED_DATES(DESPATCHLY_RESET)
}

} // namespace despatchly::common

/*
 * Checks how the station file and the server file become the program's shared settings, and that
 * bad values are refused. Each load writes the wanted station file, puts the shared state back to
 * what start-up leaves, and runs LoadConfiguration, which fills the globals and then opens the
 * administration database. Because the globals outlive a single load, that reset is what keeps one
 * case from showing through in the next. The last two tests do without the station and look at the
 * folders and the built-in defaults alone.
 */
#include "shell/configuration.h"

#include "common/shared_state.h"
#include "platform/db/error.h"
#include "platform/sys/folders.h"
#include "server/routines/routines.h"
#include "shell/ini_reader.h"
#include "startup_station.h"

#include <gtest/gtest.h>

namespace despatchly::shell {
namespace {

using namespace common;

// The state start-up has fixed before the configuration is read.
void beforeConfiguration() {
    // The reset has to come first, as it would otherwise wipe the values set after it. The two
    // paths act as defaults: they stay when the station file is silent and give way to
    // RS_REPORT_PATH and RS_PRT_PATH when it is not.
    ResetSharedState();
    InitSpaceStrings();
    gAdminDatabase = gAdminDatabase2 = "VERUroraZirire";
    gReportPath = "/opt/despatchly/Reports";
    gPrintFilePath = "/opt/despatchly/Prt";
}

// gtest builds a new fixture for each test, so each has its own station. Loops inside a test share
// one, and each round replaces the station file.
class LoadConfigurationTest : public ::testing::Test {
protected:
    void load(const std::string& stationFile) {
        // Empty text means that no station file is written at all, which is not the same as
        // writing an empty one.
        if (!stationFile.empty())
            station.writeConfig("VKM_ZNP_CONFIG.ini", stationFile);
        beforeConfiguration();
        LoadConfiguration();
    }
    testing::StartupStation station{false};
};

TEST_F(LoadConfigurationTest, MissingStationFileGivesEveryDefault) {
    load("");
    // The load was given no station file, yet one exists afterwards: LoadConfiguration leaves a
    // file behind for the station to edit.
    EXPECT_TRUE(std::filesystem::exists(station.configFile("VKM_ZNP_CONFIG.ini")));
    EXPECT_EQ(gScaleComPort, 0);
    EXPECT_FALSE(gScaleEnabled);
    EXPECT_EQ(gRunsheetPrinterName, "EPSON M100 Series");
    EXPECT_EQ(gReportPath, "/opt/despatchly/Reports");
    EXPECT_EQ(gPrintFilePath, "/opt/despatchly/Prt");
    // Unlike the report and print paths, this default does not come from start-up's state but is
    // built from the data folder.
    EXPECT_EQ(gPdfPrintPath, (sys::dataFolder() / "Prints").string());
    EXPECT_EQ(gPrintBarcode, "NO");
    EXPECT_EQ(gReportPrinterType, "LASER");
    EXPECT_EQ(gScaleType, "1");
    EXPECT_EQ(gScaleSettings, "9600,n,8,1");
    EXPECT_EQ(server::EInvoiceGateway(), "");
    EXPECT_EQ(ConfiguredServer().accountsDatabase, "VKM_RO_ACCOUNTS_2012_2013");
    EXPECT_FALSE(gMainOffice);
    EXPECT_EQ(gDbProvider, "SQLOLEDB");
    EXPECT_EQ(gDbUser, "sa");
    ASSERT_NE(gAdminConnection2, nullptr);
    // The second administration connection is opened on the database named in gAdminDatabase2,
    // which beforeConfiguration had set.
    EXPECT_EQ(gAdminConnection2->database(), "VERUroraZirire");
}

TEST_F(LoadConfigurationTest, StationFileValuesReplaceTheDefaults) {
    load("[RUNSHEET]\r\nIMF_COMPORT=3\r\nIMF_WEIGHT=True\r\nRS_PRINTER_NAME=Laser Jet 1 \r\n"
         "RS_REPORT_PATH=/srv/rep\r\nRS_PRT_PATH=/srv/prt\r\nRS_PDF_PATH=/srv/pdf\r\nRS_PRINT_BARCODE=YES\r\nRS_OTHER_RPT_PRINT=DMP\r\n"
         "[INVOICE]\r\nSCALE_TYPE=2\r\nWGT_SETTINGS=4800,e,7,2\r\nEINVOICE_GATEWAY=/opt/gst/gateway\r\n"
         "RO_ACCOUNTS_DATABASE=VKM_RO_ACCOUNTS_2025_2026\r\nFIRM_PAN=AAACT1234Z\r\nSERVICE_TAX_REG_NO=AAACT1234ZST001\r\n"
         "BILLING_PHONE=044-1\r\nBILLING_WHATSAPP=98-2\r\nBILLING_EMAIL=b@x\r\nACCOUNTS_WHATSAPP1=98-3\r\n"
         "ACCOUNTS_WHATSAPP2=98-4\r\nACCOUNTS_EMAIL=a@x\r\n");
    EXPECT_EQ(gScaleComPort, 3);
    EXPECT_TRUE(gScaleEnabled);
    // The blank at the end of the printer's name is kept. A reader that trimmed its values would
    // fail here.
    EXPECT_EQ(gRunsheetPrinterName, "Laser Jet 1 ");
    EXPECT_EQ(gReportPath, "/srv/rep");
    EXPECT_EQ(gPrintFilePath, "/srv/prt");
    EXPECT_EQ(gPdfPrintPath, "/srv/pdf");
    EXPECT_EQ(gPrintBarcode, "YES");
    EXPECT_EQ(gReportPrinterType, "DMP");
    EXPECT_EQ(gScaleType, "2");
    EXPECT_EQ(gScaleSettings, "4800,e,7,2");
    EXPECT_EQ(server::EInvoiceGateway(), "/opt/gst/gateway");
    EXPECT_EQ(ConfiguredServer().accountsDatabase, "VKM_RO_ACCOUNTS_2025_2026");
    EXPECT_EQ(gFirmPan, "AAACT1234Z");
    EXPECT_EQ(gServiceTaxRegistrationNo, "AAACT1234ZST001");
    // The six contact values are compared as one list, in the order of their keys in the file, so
    // a value that landed in its neighbour's global shows up at once.
    EXPECT_EQ((std::vector<std::string>{gBillingPhone, gBillingWhatsApp, gBillingEmail, gAccountsWhatsApp1,
                                        gAccountsWhatsApp2, gAccountsEmail}),
              (std::vector<std::string>{"044-1", "98-2", "b@x", "98-3", "98-4", "a@x"}));
}

TEST_F(LoadConfigurationTest, AnAccountsDatabaseThatIsNoDatabaseNameIsRefused) {
    try {
        // The semicolon makes this no plain database name. The error must carry the key, so that
        // whoever reads it knows which entry to correct.
        load("[INVOICE]\r\nRO_ACCOUNTS_DATABASE=ACC;DROP\r\n");
        ADD_FAILURE() << "no error";
    } catch (const ConfigurationError& e) {
        // Only the key is looked for, which leaves the rest of the message free to change.
        EXPECT_NE(std::string(e.what()).find("RO_ACCOUNTS_DATABASE"), std::string::npos) << e.what();
    }
}

// The comparison is exact: "laser" in small letters gets the same draft fonts as DMP. The margin
// is given as a count of blanks, so 2 stands for a gLeftMargin of two spaces, and a laser size of
// 0 goes with the draft styles.
TEST_F(LoadConfigurationTest, PrinterStyleFollowsTheExactWordLaser) {
    const struct {
        const char* value;
        const char* title;
        const char* normal;
        const char* condensed;
        std::size_t margin;
        int width;
        int laserSize;
    } cases[] = {
        {"LASER", "Courier New", "Courier New", "Courier New", 2, 90, 10},
        {"laser", "Draft 5cpi", "Draft 10Cpi", "Draft 12Cpi", 0, 40, 0},
        {"DMP", "Draft 5cpi", "Draft 10Cpi", "Draft 12Cpi", 0, 40, 0},
    };
    for (const auto& c : cases) {
        load(std::string("[RUNSHEET]\r\nRS_OTHER_RPT_PRINT=") + c.value + "\r\n");
        EXPECT_EQ(gFontTitle, c.title) << c.value;
        EXPECT_EQ(gFontNormal, c.normal) << c.value;
        EXPECT_EQ(gFontCondensed, c.condensed) << c.value;
        EXPECT_EQ(gLeftMargin, std::string(c.margin, ' ')) << c.value;
        EXPECT_EQ(gPageWidth, c.width) << c.value;
        EXPECT_EQ(gLaserFontSize, c.laserSize) << c.value;
    }
}

// Empty counts as false, the words true and false are accepted, and a number is true unless it is
// zero, so "-1" and "2.5" are true while "0.0" is false. Both settings are given the same value in
// each round because they follow the same rule.
TEST_F(LoadConfigurationTest, TruthValuesOfScaleAndMainOffice) {
    const struct {
        const char* value;
        bool expected;
    } cases[] = {{"", false}, {"True", true}, {"TRUE", true}, {"false", false}, {"1", true},
                 {"-1", true}, {"0", false},  {"2.5", true},   {"0.0", false}};
    for (const auto& c : cases) {
        load(std::string("[RUNSHEET]\r\nIMF_WEIGHT=") + c.value + "\r\nMAIN_OFFICE=" + c.value + "\r\n");
        EXPECT_EQ(gScaleEnabled, c.expected) << c.value;
        EXPECT_EQ(gMainOffice, c.expected) << c.value;
    }
}

// COM1 is no number, while 99999 is one but too large for the port, and both give the same error.
// The words yes and on are not truth values, so they are refused rather than read as false.
TEST_F(LoadConfigurationTest, AValueOfTheWrongKindIsATypeMismatch) {
    const char* cases[] = {"[RUNSHEET]\r\nIMF_COMPORT=COM1\r\n", "[RUNSHEET]\r\nIMF_COMPORT=99999\r\n",
                           "[RUNSHEET]\r\nIMF_WEIGHT=yes\r\n", "[RUNSHEET]\r\nMAIN_OFFICE=on\r\n"};
    for (const char* text : cases) {
        try {
            load(text);
            // Reached only when the load did not throw. Without it, a value that was wrongly
            // accepted would pass unnoticed.
            ADD_FAILURE() << "no error for " << text;
        } catch (const ConfigurationError& e) {
            EXPECT_NE(std::string(e.what()).find("Type mismatch"), std::string::npos) << e.what();
        }
    }
}

TEST_F(LoadConfigurationTest, ServerFileGivesEngineServerUserAndPassword) {
    // The server entry is the station's own data folder, since the load goes on to open the
    // administration database there. No ENGINE is given, and the engine comes out as SQLITE, with
    // the server's name also serving as the data folder.
    station.writeConfig("RSSERVER.ini", "[SERVER]\r\nPRIMARY_SERVER=" + station.settings().dataDir.string() +
                                            "\r\nUSER=despatch\r\nPASSWORD=s3cret\r\n");
    load("");
    EXPECT_EQ(gDbEngine, "SQLITE");
    EXPECT_EQ(gServerName, station.settings().dataDir.string());
    EXPECT_EQ(gDbUser, "despatch");
    EXPECT_EQ(gDbPassword, "s3cret");
    EXPECT_EQ(ConfiguredServer().dataDir, station.settings().dataDir);
}

// The refusal is a ConfigurationError and not a database error, so the engine's name is judged
// before any connection is tried.
TEST_F(LoadConfigurationTest, AnUnknownEngineIsRefused) {
    station.writeConfig("RSSERVER.ini", "[SERVER]\r\nENGINE=ORACLE\r\n");
    EXPECT_THROW(load(""), ConfigurationError);
}

TEST(Configuration, NoConfigurationAtAllMeansTheEmbeddedEngineInTheDataFolder) {
    testing::ScratchFolders folders;
    beforeConfiguration();
    // The load fails only when it comes to connect. By then the server settings are in place and
    // RSSERVER.ini has been written, which the checks after it rely on.
    EXPECT_THROW(LoadConfiguration(), db::DbError);  // no administration database there yet
    EXPECT_EQ(gDbEngine, "SQLITE");
    EXPECT_EQ(ConfiguredServer().engine, db::Engine::Sqlite);
    EXPECT_EQ(ConfiguredServer().dataDir, folders.dataDir());
    EXPECT_TRUE(std::filesystem::exists(folders.configDir() / "RSSERVER.ini"));
}

TEST(Configuration, FolderIsVkmDirElseUnderTheXdgConfigFolder) {
    testing::ScratchFolders folders;
    EXPECT_EQ(ConfigurationFolder(), folders.configDir());
    testing::ScopedEnv env;
    // An empty VKM_DIR counts as not set, so the folder falls back to despatchly under
    // XDG_CONFIG_HOME: "/cfg" gives "/cfg/despatchly". StationFile follows the same folder.
    env.set("VKM_DIR", "");
    env.set("XDG_CONFIG_HOME", "/cfg");
    EXPECT_EQ(ConfigurationFolder(), std::filesystem::path("/cfg/despatchly"));
    EXPECT_EQ(StationFile(), std::filesystem::path("/cfg/despatchly/VKM_ZNP_CONFIG.ini"));
}

} // namespace
} // namespace despatchly::shell

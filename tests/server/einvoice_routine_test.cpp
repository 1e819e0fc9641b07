// The e-invoice upload through a gateway program, as the invoice screen's
// upload calls it.

#include "platform/db/command.h"
#include "platform/db/error.h"
#include "server/routines/routines.h"
#include "support/scratch_folders.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace despatchly::server {
namespace {

namespace fs = std::filesystem;

// Invoice 1042 lives in the administration database, while the upload runs on the month
// connection, so stored() reads through `admin` what the routine wrote from the other side. Each
// test sets its gateway before it calls upload().
class EInvoiceUpload : public ::testing::Test {
protected:
    EInvoiceUpload() {
        admin->execute("INSERT INTO TBL_CARGO_INVOICE_DETAILS (INV_NO, INV_DATE, INV_TO, INV_AMOUNT, TOTAL_AMOUNT, "
                       "GST_ID, Destination) VALUES (1042, ?, 'MAA', 300, 354, '33AABCM1002F1Z2', 'CHENNAI')",
                       {db::DateTime::parse("2024-07-31").value()});
    }
    // The gateway is set through a free function, not on the fixture, so it would outlast the test
    // and its script folder if it were not set back here.
    ~EInvoiceUpload() override { SetEInvoiceGateway(""); }

    // A gateway program written as a script in the test's folder.
    std::string gateway(const std::string& name, const std::string& body) const {
        fs::path script = station.folders().tempDir() / name;
        // The temporary stream closes at the end of this statement, so the script is completely
        // written before it is made executable and run.
        std::ofstream(script) << "#!/bin/sh\n" << body;
        fs::permissions(script, fs::perms::owner_all);
        return script.string();
    }

    // A failed upload surfaces as a db::DbError thrown from execute(), which the failure tests
    // catch.
    void upload() {
        db::Command command(*month, "SP_DELIVERY_CHARGE_EINVOICE");
        command.addInput("InvNo", db::Value::Kind::Text, "1042")
            .addInput("InvTo", db::Value::Kind::Text, "MAA")
            .addInput("User", db::Value::Kind::Text, "ADMIN");
        command.execute();
    }

    // The status is optional so that a null in the row can be told from a stored 0.
    struct Stored {
        std::optional<long long> status;
        std::string irn;
        std::string qr;
    };
    Stored stored() const {
        db::Recordset row =
            admin->query("SELECT API_STATUS, GST_IRN, GST_SIGNEDQRCODE FROM TBL_CARGO_INVOICE_DETAILS WHERE INV_NO = 1042");
        Stored s;
        if (!row.field(0).isNull())
            s.status = row.field(0).asInteger();
        s.irn = row.field(1).asText();
        s.qr = row.field(2).asText();
        return s;
    }

    testing::TestStation station;
    std::unique_ptr<db::Connection> admin = station.openAdmin();
    std::unique_ptr<db::Connection> month = station.openMonth();
};

TEST_F(EInvoiceUpload, KeepsTheIrnAndSignedQrTextAndSendsAnInvoiceOnce) {
    const fs::path sent = station.folders().tempDir() / "sent.json";
    // The script appends with `>>`, so a second sending would add to the file and not replace the
    // first. The two echoed lines are the form in which the routine expects its answer.
    SetEInvoiceGateway(gateway("gateway", "cat >> '" + sent.string() +
                                              "'\necho 'IRN: 6f1e0c9a77b2'\necho 'SignedQRCode: eyJhbGciOi.payload.sig'\n"));
    upload();
    Stored s = stored();
    EXPECT_EQ(s.status, 1);
    EXPECT_EQ(s.irn, "6f1e0c9a77b2");
    EXPECT_EQ(s.qr, "eyJhbGciOi.payload.sig");
    // Repeating the upload of an invoice already sent is no error; it simply must not run the
    // gateway again.
    upload();
    std::ifstream file(sent);
    std::string invoice((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The invoice is sent as one line, so a single line end means a single sending.
    EXPECT_EQ(std::count(invoice.begin(), invoice.end(), '\n'), 1) << "an uploaded invoice was sent again";
    EXPECT_NE(invoice.find("\"INV_NO\":1042,"), std::string::npos) << invoice;
    EXPECT_NE(invoice.find("\"GST_ID\":\"33AABCM1002F1Z2\""), std::string::npos) << invoice;
    EXPECT_NE(invoice.find("\"INV_DATE\":\"2024-07-31\""), std::string::npos) << invoice;
}

// The gateway is handed no database credentials the program was started
// with; the rest of the environment it gets.
TEST_F(EInvoiceUpload, TheGatewaySeesNoDatabaseCredentials) {
    testing::ScopedEnv env;
    const std::pair<const char*, const char*> credentials[] = {{"DESPATCHLY_DB_PASSWORD", "S3CRET-1"},
                                                               {"PGPASSWORD", "S3CRET-2"},
                                                               {"PGPASSFILE", "/home/clerk/S3CRET-3.pgpass"},
                                                               {"PGSERVICE", "S3CRET-4"},
                                                               {"PGUSER", "S3CRET-5"}};
    for (const auto& [name, value] : credentials)
        env.set(name, value);
    // A harmless variable that must get through. Without it, a gateway started with an empty
    // environment would pass the other checks.
    env.set("DESPATCHLY_GATEWAY_MARK", "kept");
    const fs::path seen = station.folders().tempDir() / "environment";
    // The script first reads the invoice to its end, then records its environment, then gives a
    // valid answer so that the upload can finish.
    SetEInvoiceGateway(gateway("gateway", "cat > /dev/null\nenv > '" + seen.string() +
                                              "'\necho 'IRN: 6f1e0c9a77b2'\necho 'SignedQRCode: qr.sig'\n"));
    upload();
    std::ifstream in(seen);
    const std::string environment((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(environment.find("DESPATCHLY_GATEWAY_MARK=kept"), std::string::npos) << environment;
    for (const auto& [name, value] : credentials)
        EXPECT_EQ(environment.find(std::string(name) + "="), std::string::npos) << name;
    // All the credential values contain this text, so the check also finds one handed over under a
    // different name.
    EXPECT_EQ(environment.find("S3CRET"), std::string::npos) << environment;
    EXPECT_EQ(stored().status, 1);
}

// `script` is the body that gateway() puts below the shell line, and `cause` is a piece of the
// error message, not the whole of it.
struct FailedUpload {
    const char* name;
    const char* script;  // nullptr: no gateway set up
    const char* cause;
};

class EInvoiceFailures : public EInvoiceUpload, public ::testing::WithParamInterface<FailedUpload> {};

// The message must name both the cause and the invoice number.
TEST_P(EInvoiceFailures, NameTheCauseAndLeaveTheRowUnchanged) {
    const FailedUpload& c = GetParam();
    SetEInvoiceGateway(c.script ? gateway("gateway", c.script) : "");
    try {
        upload();
        ADD_FAILURE() << "the upload was reported done";
    } catch (const db::DbError& e) {
        EXPECT_NE(std::string(e.what()).find(c.cause), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("1042"), std::string::npos) << e.what();
    }
    Stored s = stored();
    // A null status and a 0 both pass, as 1 is the value that marks an uploaded invoice.
    EXPECT_NE(s.status, 1);
    EXPECT_EQ(s.irn, "");
    EXPECT_EQ(s.qr, "");
}

// Refused exits with 2, and its error output must appear in the message. In Nonsense an IRN label
// with nothing after it counts as no IRN. IrnTooLong turns 101 zero bytes into letters, one more
// than the limit of 100. QrTextTooLong sends 4000 lower-case letters, which a QR code can hold
// only in byte mode, where the largest symbol takes 2953.
INSTANTIATE_TEST_SUITE_P(
    Cases, EInvoiceFailures,
    ::testing::Values(FailedUpload{"NoGateway", nullptr, "no e-invoice gateway is set up"},
                      FailedUpload{"Refused", "cat > /dev/null\necho 'GSTIN of the buyer is invalid' >&2\nexit 2\n",
                                   "refused it: GSTIN of the buyer is invalid"},
                      FailedUpload{"Nonsense", "cat > /dev/null\necho 'hello'\necho 'IRN:'\n", "holds no IRN"},
                      FailedUpload{"NoQrText", "cat > /dev/null\necho 'IRN: 6f1e0c9a77b2'\n",
                                   "holds no signed QR code"},
                      // Longer than the invoice row keeps an IRN.
                      FailedUpload{"IrnTooLong",
                                   "cat > /dev/null\nprintf 'IRN: '\nhead -c 101 /dev/zero | tr '\\000' 'a'\n"
                                   "echo\necho 'SignedQRCode: qr.sig'\n",
                                   "an IRN of 101 characters; an IRN has at most 100."},
                      // Longer than the largest QR code holds: the invoice could never be printed.
                      FailedUpload{"QrTextTooLong",
                                   "cat > /dev/null\necho 'IRN: 6f1e0c9a77b2'\nprintf 'SignedQRCode: '\n"
                                   "head -c 4000 /dev/zero | tr '\\000' 'q'\necho\n",
                                   "cannot be printed as a QR code"}),
    [](const auto& info) { return std::string(info.param.name); });

// An IRN names one e-invoice: an answer whose IRN another invoice holds
// is refused, and the invoice stays to be uploaded.
TEST_F(EInvoiceUpload, AnIrnAnotherInvoiceHoldsIsRefused) {
    // Invoice 1041 is stored as already uploaded with the very IRN that the gateway is about to
    // return for 1042.
    admin->execute("INSERT INTO TBL_CARGO_INVOICE_DETAILS (INV_NO, INV_TO, API_STATUS, GST_IRN, GST_SIGNEDQRCODE) "
                   "VALUES (1041, 'MAA', 1, '6f1e0c9a77b2', 'qr.first')");
    SetEInvoiceGateway(gateway("gateway", "cat > /dev/null\necho 'IRN: 6f1e0c9a77b2'\necho 'SignedQRCode: qr.sig'\n"));
    try {
        upload();
        ADD_FAILURE() << "the upload was reported done";
    } catch (const db::DbError& e) {
        EXPECT_NE(std::string(e.what()).find("which invoice 1041 already holds"), std::string::npos) << e.what();
    }
    Stored s = stored();
    EXPECT_NE(s.status, 1);
    EXPECT_EQ(s.irn, "");
    EXPECT_EQ(s.qr, "");
    // A fresh IRN is accepted for the same invoice, which shows that the refusal did not mark it
    // as sent.
    SetEInvoiceGateway(gateway("gateway", "cat > /dev/null\necho 'IRN: 9c3d'\necho 'SignedQRCode: qr.sig'\n"));
    upload();
    EXPECT_EQ(stored().irn, "9c3d");
}

// The portal is sent the total the invoice prints as its amount payable:
// the taxable amount and its taxes by the IGST status, to whole rupees, a
// half to the even rupee.
TEST_F(EInvoiceUpload, ThePortalGetsTheAmountPayableTheInvoicePrints) {
    // 75.00 + 6.75 + 6.75 is 88.50 and goes down to 88, whereas 1001.25 + 180.25 is 1181.50 and
    // goes up to 1182, the even rupee in both cases. The last case, 44.26, is no half and rounds
    // to the nearest, 44.
    struct Case {
        const char* amount;
        int igstStatus;
        const char *igst, *cgst, *sgst;
        const char* total;
    } cases[] = {{"75.00", 0, "0.00", "6.75", "6.75", "88.00"},
                 {"77.00", 0, "0.00", "6.75", "6.75", "90.00"},
                 {"1000.25", 1, "180.25", "0.00", "0.00", "1180.00"},
                 {"1001.25", 1, "180.25", "0.00", "0.00", "1182.00"},
                 {"37.50", 0, "0.00", "3.38", "3.38", "44.00"}};
    const fs::path sent = station.folders().tempDir() / "sent.json";
    // Here `>` replaces the file, so it holds the latest invoice alone. The double quotes let the
    // shell put its process number in as the IRN.
    SetEInvoiceGateway(gateway("gateway", "cat > '" + sent.string() +
                                              "'\necho \"IRN: $$\"\necho 'SignedQRCode: qr.sig'\n"));
    for (const Case& c : cases) {
        const db::Decimal amount = db::Decimal::parse(c.amount), igst = db::Decimal::parse(c.igst),
                          cgst = db::Decimal::parse(c.cgst), sgst = db::Decimal::parse(c.sgst);
        // Setting the status back to 0 makes the invoice due again; otherwise the second case
        // would not be sent and the file would still show the first. The stored total keeps its
        // paise, so the rounding has to happen during the upload.
        admin->execute("UPDATE TBL_CARGO_INVOICE_DETAILS SET API_STATUS = 0, INV_AMOUNT = ?, IGST_STATUS = ?, "
                       "IGST_AMT = ?, CGST_TAX_AMT = ?, SGST_TAX_AMT = ?, TOTAL_AMOUNT = ? WHERE INV_NO = 1042",
                       {amount, c.igstStatus, igst, cgst, sgst, amount + igst + cgst + sgst});
        upload();
        std::ifstream file(sent);
        const std::string invoice((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The closing brace ties the match to the end of the number, and requires the total to be
        // the last field.
        EXPECT_NE(invoice.find("\"TOTAL_AMOUNT\":" + std::string(c.total) + "}"), std::string::npos)
            << c.amount << ": " << invoice;
    }
}

// Unlike the NoGateway case, a gateway is set up here, but its path leads to no file, so the
// failure comes from starting it.
TEST_F(EInvoiceUpload, AMissingGatewayProgramIsAnError) {
    SetEInvoiceGateway((station.folders().tempDir() / "no-such-gateway").string());
    EXPECT_THROW(upload(), db::DbError);
    EXPECT_NE(stored().status, 1);
}

} // namespace
} // namespace despatchly::server

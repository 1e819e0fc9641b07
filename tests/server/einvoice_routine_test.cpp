// The e-invoice upload through a gateway program, as the invoice screen's
// upload calls it.

#include "platform/db/command.h"
#include "platform/db/error.h"
#include "server/routines/routines.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace despatchly::server {
namespace {

namespace fs = std::filesystem;

class EInvoiceUpload : public ::testing::Test {
protected:
    EInvoiceUpload() {
        admin->execute("INSERT INTO TBL_CARGO_INVOICE_DETAILS (INV_NO, INV_DATE, INV_TO, INV_AMOUNT, TOTAL_AMOUNT, "
                       "GST_ID, Destination) VALUES (1042, ?, 'MAA', 300, 354, '33AABCM1002F1Z2', 'CHENNAI')",
                       {db::DateTime::parse("2024-07-31").value()});
    }
    ~EInvoiceUpload() override { SetEInvoiceGateway(""); }

    // A gateway program written as a script in the test's folder.
    std::string gateway(const std::string& name, const std::string& body) const {
        fs::path script = station.folders().tempDir() / name;
        std::ofstream(script) << "#!/bin/sh\n" << body;
        fs::permissions(script, fs::perms::owner_all);
        return script.string();
    }

    void upload() {
        db::Command command(*month, "SP_DELIVERY_CHARGE_EINVOICE");
        command.addInput("InvNo", db::Value::Kind::Text, "1042")
            .addInput("InvTo", db::Value::Kind::Text, "MAA")
            .addInput("User", db::Value::Kind::Text, "ADMIN");
        command.execute();
    }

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
    SetEInvoiceGateway(gateway("gateway", "cat >> '" + sent.string() +
                                              "'\necho 'IRN: 6f1e0c9a77b2'\necho 'SignedQRCode: eyJhbGciOi.payload.sig'\n"));
    upload();
    Stored s = stored();
    EXPECT_EQ(s.status, 1);
    EXPECT_EQ(s.irn, "6f1e0c9a77b2");
    EXPECT_EQ(s.qr, "eyJhbGciOi.payload.sig");
    upload();
    std::ifstream file(sent);
    std::string invoice((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(std::count(invoice.begin(), invoice.end(), '\n'), 1) << "an uploaded invoice was sent again";
    EXPECT_NE(invoice.find("\"INV_NO\":1042,"), std::string::npos) << invoice;
    EXPECT_NE(invoice.find("\"GST_ID\":\"33AABCM1002F1Z2\""), std::string::npos) << invoice;
    EXPECT_NE(invoice.find("\"INV_DATE\":\"2024-07-31\""), std::string::npos) << invoice;
}

struct FailedUpload {
    const char* name;
    const char* script;  // nullptr: no gateway set up
    const char* cause;
};

class EInvoiceFailures : public EInvoiceUpload, public ::testing::WithParamInterface<FailedUpload> {};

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
    EXPECT_NE(s.status, 1);
    EXPECT_EQ(s.irn, "");
    EXPECT_EQ(s.qr, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EInvoiceFailures,
    ::testing::Values(FailedUpload{"NoGateway", nullptr, "no e-invoice gateway is set up"},
                      FailedUpload{"Refused", "cat > /dev/null\necho 'GSTIN of the buyer is invalid' >&2\nexit 2\n",
                                   "refused it: GSTIN of the buyer is invalid"},
                      FailedUpload{"Nonsense", "cat > /dev/null\necho 'hello'\necho 'IRN:'\n", "holds no IRN"},
                      FailedUpload{"NoQrText", "cat > /dev/null\necho 'IRN: 6f1e0c9a77b2'\n",
                                   "holds no signed QR code"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EInvoiceUpload, AMissingGatewayProgramIsAnError) {
    SetEInvoiceGateway((station.folders().tempDir() / "no-such-gateway").string());
    EXPECT_THROW(upload(), db::DbError);
    EXPECT_NE(stored().status, 1);
}

} // namespace
} // namespace despatchly::server

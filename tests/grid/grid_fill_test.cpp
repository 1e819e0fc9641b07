// Filling the grid from a run sheet query, on the station's engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/cell_grid.h"
#include "platform/ui/ui.h"
#include "support/test_database.h"

namespace despatchly::grid {
namespace {

// Provides a station database and a grid on a form. The connection is declared after the station,
// so it is destroyed before it.
struct FillFixture : ::testing::Test {
    despatchly::testing::TestStation station;
    std::unique_ptr<db::Connection> month = station.openMonth();
    ui::Application app{"Despatchly"};
    ui::Form form{app, "frmFill"};
    CellGrid& grid = form.add<CellGrid>("CellGrid1");

    void Line(int runsheet, const char* origin, long long number, const char* consignee) {
        month->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, ConsigneeName) "
                       "VALUES (?, ?, ?, ?, ?)",
                       {runsheet, db::DateTime::parse("2025-01-15").value(), origin, number, consignee});
    }
    // Sorted by consignment number, so the row order is known: 5001 lands in row 0. Each call runs
    // the query anew.
    db::Recordset Lines() {
        return month->query("SELECT RunsheetNo, Origin, ConsignmentNo, ConsigneeName FROM RunsheetDetails "
                            "ORDER BY ConsignmentNo");
    }
};

TEST_F(FillFixture, TheFieldsBecomeColumnsAndEachRecordARow) {
    Line(7, "BOM", 5001, "Ravi Traders");
    Line(7, "DEL", 5002, "");
    Line(8, "BOM", 5003, "K. Menon");
    // Line takes the name as text and has no way to store Null, so the record is changed
    // afterwards.
    month->execute("UPDATE RunsheetDetails SET ConsigneeName = NULL WHERE ConsignmentNo = 5002");
    db::Recordset lines = Lines();
    // Leaves the recordset on its second record, position 1. The fill must still start from the
    // first record and come back here when done.
    lines.moveNext(); // the caller's current record
    grid.FillGridFromQuery(lines, true);
    ASSERT_EQ(grid.Cols(), 4);
    EXPECT_EQ(grid.Rows(), 3);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(grid.ColHeading(c), lines.fieldName(static_cast<std::size_t>(c)));
    EXPECT_EQ(grid.CellText(0, 0), "7");
    EXPECT_EQ(grid.CellText(0, 1), "BOM");
    EXPECT_EQ(grid.CellText(0, 2), "5001");
    EXPECT_EQ(grid.CellText(0, 3), "Ravi Traders");
    EXPECT_EQ(grid.CellText(1, 3), "") << "Null gives empty text";
    EXPECT_EQ(grid.CellText(2, 3), "K. Menon");
    EXPECT_EQ(lines.absolutePosition(), 1u) << "the current record is kept";
    EXPECT_FALSE(grid.Redraw()) << "the host turns painting on";

    db::Recordset again = Lines();
    // Without the second argument the columns are kept and the rows replaced: three again, not
    // six.
    grid.FillGridFromQuery(again);
    EXPECT_EQ(grid.Cols(), 4) << "the columns stay";
    EXPECT_EQ(grid.Rows(), 3);
}

TEST_F(FillFixture, AnEmptyQueryLeavesAnEmptyGrid) {
    grid.AddColumn("Old");
    grid.AddItem("x");
    db::Recordset none = Lines();
    const double width = grid.ColWidth(0);
    grid.FillGridFromQuery(none, false);
    EXPECT_EQ(grid.Rows(), 0);
    EXPECT_EQ(grid.Cols(), 1);
    EXPECT_EQ(grid.ColWidth(0), width) << "no fitting of columns";
    // With true the old column goes as well, and a query without records puts none in its place,
    // although it has four fields.
    grid.FillGridFromQuery(none, true);
    EXPECT_EQ(grid.Cols(), 0);
}

} // namespace
} // namespace despatchly::grid

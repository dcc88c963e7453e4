/*
 * Merges several load lists into the lowest-numbered one. The grid only displays rows held by the
 * invoicing screen, while the SQL finds the lists to move in korva.clausula_in under key 14, so
 * that table has to hold the same lists before the button is pressed. B_GravaClick asks for
 * confirmation, reads the target number and passes it to Agrupa, which moves orders and then notes
 * inside a single transaction.
 */
#include "invoicing/faturamento/f_faturamento_agrupar_romaneios.h"

#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/faturamento/faturamento_valores.h"
#include "platform/data/transaction.h"
#include "platform/ui/form_classes.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

namespace {

// The three colour bytes are equal, so their order in TColor makes no difference.
constexpr TColor kCorLinhaAlternada = 15790320;  // $F0F0F0

// The lowest load list of the grouping.
constexpr const char* kSqlRomaneioDestino =
    "SELECT MIN(c.numero) romaneio FROM korva.clausula_in c WHERE c.chave = 14";

// The orders of the other load lists, by load list and loading order, follow the target's own
// orders of their situation and company: each takes the next loading number as it moves.
constexpr const char* kSqlAgrupaPedidos = R"(
BEGIN
  FOR p IN (SELECT pe.sequencial_pedido, pe.sequencial_romaneio, pe.situacao, pe.codigo_empresa
              FROM korva_ven.pedido pe
             WHERE pe.sequencial_romaneio IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 14)
               AND pe.sequencial_romaneio <> :romaneio
             ORDER BY pe.sequencial_romaneio, pe.ordem_carregamento) LOOP
    UPDATE korva_ven.pedido
       SET sequencial_romaneio_anterior = p.sequencial_romaneio,
           sequencial_romaneio = :romaneio,
           ordem_carregamento = (SELECT NVL(MAX(NVL(o.ordem_carregamento, 0)) + 1, 1)
                                   FROM korva_ven.pedido o
                                  WHERE o.sequencial_romaneio = :romaneio
                                    AND o.situacao = p.situacao
                                    AND o.codigo_empresa = p.codigo_empresa)
     WHERE sequencial_pedido = p.sequencial_pedido;
  END LOOP;
END;)";

// Unlike the orders, the notes get no loading number and this statement does not record the list
// they came from. The target's own notes match as well and simply receive the same number again.
constexpr const char* kSqlAgrupaNotas = R"(
UPDATE korva_mat.nota_saida
   SET sequencial_romaneio = :romaneio
 WHERE sequencial_romaneio IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 14))";

struct Coluna {
  const char* campo;
  const char* titulo;
  bool visivel;
};

// The constructor builds one column per entry, in this order. It later fetches
// SEQUENCIAL_ROMANEIO, PEDIDOS and NOTAS_FISCAIS by field name and uses the result directly, so
// these three entries have to stay.
constexpr Coluna kColunas[] = {
    {"SEQUENCIAL_ROMANEIO", "Romaneio", true},     {"CODIGO_EMPRESA", "CODIGO_EMPRESA", false},
    {"DATA_ROMANEIO", "Data", true},               {"PEDIDOS", "Pedidos", true},
    {"NOTAS_FISCAIS", "Notas Fiscais", true},      {"PLACA_VEICULO", "Placa", true},
    {"SEQUENCIAL_TRANSPORTADORA", "Transportadora", true}, {"RAZAO_SOCIAL", "Razão Social", true},
};

}  // namespace

KORVA_REGISTER_FORM_ON(TF_Faturamento_Agrupar_Romaneios, TF_Faturamento);

// Turns the inherited detail grid into a read-only list with two actions: the inherited save
// button becomes the grouping command, and the ways to add a row are hidden. The form keeps a
// reference to the invoicing screen, which therefore has to outlive it.
TF_Faturamento_Agrupar_Romaneios::TF_Faturamento_Agrupar_Romaneios(TComponent* owner, TF_Faturamento& faturamento)
    : TF_DetailGrid5(owner), faturamento_(faturamento) {
  Caption = "Agrupar Romaneios";
  B_Novo->Visible = false;
  Novo1->Visible = false;
  siLang_F_DetailGrid5.AddCaption("B_Grava", {"&Agrupar", "&Agrupar", "&Group"});
  siLang_F_DetailGrid5.AddCaption("B_Sair", {"&Cancelar", "&Cancelar", "&Cancel"});
  B_Grava->Caption = "&Agrupar";
  B_Sair->Caption = "&Cancelar";

  viewRomaneio = Add<TGridView>("viewRomaneio");
  viewRomaneio->SetDataSource(&faturamento_.DS_AgruparRomaneios);
  viewRomaneio->Editable = false;
  viewRomaneio->ShowFooter = true;
  viewRomaneio->AddBand("");
  for (const Coluna& coluna : kColunas) {
    TGridColumn* column = Add<TGridColumn>(std::string("viewRomaneio") + coluna.campo, viewRomaneio);
    column->FieldName = coluna.campo;
    column->Caption = coluna.titulo;
    column->Visible = coluna.visivel;
    column->Editing = false;
  }
  // Ascending order puts the lowest number, the one that receives the others, on the first row.
  viewRomaneio->ColumnByFieldName("SEQUENCIAL_ROMANEIO")->SetSortOrder(soAscending);
  for (const char* campo : {"PEDIDOS", "NOTAS_FISCAIS"}) {
    TGridColumn* column = viewRomaneio->ColumnByFieldName(campo);
    column->FooterKind = skSum;
    // Totals show at least two digits: 7 appears as 07, 12 as 12.
    column->FooterFormat = "00";
  }
  viewRomaneio->OnCustomDrawCell = [this](TGridView* sender, const TGridCell& cell, TCellStyle& style) {
    viewRomaneioCustomDrawCell(sender, cell, style);
  };
}

void TF_Faturamento_Agrupar_Romaneios::viewRomaneioCustomDrawCell(TGridView* /*Sender*/, const TGridCell& Cell,
                                                                  TCellStyle& Style) {
  // Rows 1, 3, 5 and so on are tinted; row 0 and the other even rows keep the style they came
  // with.
  if (Cell.Row % 2 == 1) Style.Color = kCorLinhaAlternada;
}

void TF_Faturamento_Agrupar_Romaneios::B_GravaClick(TObject* /*Sender*/) {
  data::DataSet& romaneios = faturamento_.Q_AgruparRomaneios;
  // Active is tested first, so IsEmpty is asked only of an open dataset. With no rows the click
  // ends without a question.
  if (!romaneios.Active() || romaneios.IsEmpty()) return;
  if (MessageDlg("Deseja agrupar os romaneios? Esse processo não poderá ser desfeito.", mtConfirmation, mbYesNo) !=
      mrYes)
    return;
  data::Query destino;
  destino.SQL.SetText(kSqlRomaneioDestino);
  destino.Open();
  // MIN without GROUP BY yields one row even for an empty list, with a null in it, so the value
  // goes through NumeroOuZero rather than being read as a number directly.
  Agrupa(NumeroOuZero(destino.FieldByName("ROMANEIO").AsVariant()));
  Close();
}

// Example of the renumbering: if the target's orders of one situation and company end at 3, two
// such orders from another list become 4 and 5, because each update sees the one before it. A
// situation and company not yet in the target starts at 1.
void TF_Faturamento_Agrupar_Romaneios::Agrupa(double destino) {
  data::Transaction transacao(faturamento_.Q_Romaneio.GetDatabase());
  // Both statements name their parameter :romaneio, which lets one loop bind and run them.
  for (const char* sql : {kSqlAgrupaPedidos, kSqlAgrupaNotas}) {
    data::Query comando;
    comando.SQL.SetText(sql);
    comando.ParamByName("ROMANEIO").SetAsFloat(destino);
    comando.ExecSQL();
  }
  // Reached only when both statements ran without an exception, so orders are not committed
  // without their notes.
  transacao.Commit();
}

}  // namespace korva::invoicing

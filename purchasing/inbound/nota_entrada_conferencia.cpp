// The inbound-invoice detail: the "Conferência" tab — the divergences of the invoice, those the
// purchasing console took and those it resolved, and the physical-reception comparison.
#include <string>

#include "frame/korva_queries.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/nota_entrada_recepcao_detalhe_sql.h"

namespace korva::purchasing {

namespace {

// Divergences the console took and has not resolved.
constexpr const char* kSqlDivergenciaCompra = R"(SELECT DV.DESCRICAO OCORRENCIA,
       DV.VALOR_A,
       DV.VALOR_B,
       DV.TIPO,
       DV.ID_NOTA_ENTRADA_DIVERGENCIA,
       IT.ID_NOTA_ENTRADA_OCORRENCIA,
       DECODE(OC.SITUACAO, 'P', 'Pendente', 'A', 'Aguardando Aprovação', 'R', 'Resolvida', 'Pendente') SITUACAO_OCORRENCIA
  FROM korva_mat.NOTA_ENTRADA_DIVERGENCIA DV
       INNER JOIN korva_mat.NOTA_ENTRADA_OCORR_ITEM IT ON IT.ID_NOTA_ENTRADA_DIVERGENCIA = DV.ID_NOTA_ENTRADA_DIVERGENCIA
       INNER JOIN korva_mat.NOTA_ENTRADA_OCORRENCIA OC ON OC.ID_NOTA_ENTRADA_OCORRENCIA = IT.ID_NOTA_ENTRADA_OCORRENCIA
 WHERE DV.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND NVL(OC.SITUACAO, ' ') <> 'R'
 ORDER BY DV.ID_NOTA_ENTRADA_DIVERGENCIA)";

// Occurrence items of resolved occurrences.
constexpr const char* kSqlItensOcorrencias = R"(SELECT I.ID_NOTA_ENTRADA_OCORRENCIA,
       DV.DESCRICAO,
       O.DESCRICAO DESCRICAO_OCORRENCIA,
       NVL(O.NECESSITA_JUSTIFICATIVA, 0) NECESSITA_JUSTIFICATIVA,
       NVL(O.NECESSITA_APROVACAO, 0) NECESSITA_APROVACAO,
       O.OPERACAO,
       DECODE(I.TIPO_DIVERGENCIA, 'NO', 'Nota Entrada x Ordem Compra', 'NF', 'Nota Entrada x Físico') DESCRICAO_TIPO_DIVERGENCIA,
       DECODE(I.SITUACAO, 'P', 'Pendente', 'N', 'Aguardando Aprovação', 'A', 'Aprovada', 'R', 'Reprovada') DESCRICAO_SITUACAO,
       OC.SITUACAO SITUACAO_OCORRENCIA
  FROM korva_mat.NOTA_ENTRADA_OCORR_ITEM I
       INNER JOIN korva_mat.NOTA_ENTRADA_DIVERGENCIA DV ON DV.ID_NOTA_ENTRADA_DIVERGENCIA = I.ID_NOTA_ENTRADA_DIVERGENCIA
       INNER JOIN korva_mat.NOTA_ENTRADA_OCORRENCIA OC ON OC.ID_NOTA_ENTRADA_OCORRENCIA = I.ID_NOTA_ENTRADA_OCORRENCIA
       LEFT JOIN korva_mat.OCORRENCIAS_COMPRAS O ON O.ID_OCORRENCIAS_COMPRAS = I.ID_OCORRENCIAS_COMPRAS
 WHERE DV.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND OC.SITUACAO = 'R'
 ORDER BY I.ID_NOTA_ENTRADA_OCORRENCIA)";

constexpr const char* kSqlDivergenciaRecepcaoFisica = R"(SELECT D.*,
       SUBSTR(D.CODIGO_MATERIAL || ' - ' || D.DESCRICAO_MATERIAL, 1, 255) PRODUTO,
       LPAD(REPLACE(TO_CHAR(NVL(D.TOLERANCIA, 0), 'FM990.00'), '.', ',') || '%', 9) TOLERANCIA_DESC
  FROM TABLE(korva_mat.pkg_nota_entrada.ppl_divergencia_nota(:SEQUENCIAL_NOTA_ENTRADA)) D
 ORDER BY D.CODIGO_MATERIAL)";

// Background of a selected or focused cell, shared by both painting handlers, which set white text
// over it.
constexpr TColor kAzulSelecao = static_cast<TColor>(6956042);

// One grid column as table data; construirConferencia turns each entry into a TGridColumn.
struct ColunaRecepcao {
  // Query field the column shows. It also ends the component's name, so it may appear only once
  // within a table.
  const char* campo;
  const char* titulo;
  // Zero-based position in kBandasRecepcao: 1 is "Nota Fiscal", 9 is "Diferença".
  int banda;
};

// Bands and columns of the reception comparison (master level).
constexpr const char* kBandasRecepcao[] = {"Produto", "Nota Fiscal", "Recepção", "Refaturamento",
                                          "Ajus.Entrada(-)", "Ajus.Saída(+)", "NF Saída", "NF Compl.",
                                          "NF Dev.", "Diferença"};
// The captions "Pç" and "Kg" repeat from band to band, so the code finds columns by field name.
// LayoutRecepcaoFisica uses several of these columns without a null test, so removing or renaming
// an entry means changing that method too.
constexpr ColunaRecepcao kColunasRecepcao[] = {
    {"DESCRICAO_MATERIAL", "Produto", 0}, {"UNIDADE_ENTRADA", "Und", 0},
    {"TOLERANCIA_DESC", "Tolerância", 0}, {"CODIGO_MATERIAL", "Código", 0},
    {"QTDE_NOTA", "Pç", 1},               {"PESO_NOTA", "Kg", 1},
    {"QTDE_RECEPCAO", "Pç", 2},           {"PESO_RECEPCAO", "Kg", 2},
    {"QTDE_REFATURAMENTO", "Pç", 3},      {"PESO_REFATURAMENTO", "Kg", 3},
    {"AJUSTE_ENTRADA", "Kg", 4},          {"AJUSTE_ENTRADA_PC", "Pç", 4},
    {"AJUSTE_SAIDA", "Kg", 5},            {"AJUSTE_SAIDA_PC", "Pç", 5},
    {"QUANTIDADE_SAIDA", "Pç", 6},        {"PESO_SAIDA", "Kg", 6},
    {"PESO_NF_COMPLEMENTO", "Kg", 7},     {"QTDE_NF_COMPLEMENTO", "Pç", 7},
    {"PESO_NF_DEVOLUCAO", "Kg", 8},       {"QTDE_NF_DEVOLUCAO", "Pç", 8},
    {"DIFERENCA_QTDE", "Pç", 9},          {"DIFERENCA_PESO", "Kg", 9}};

// Breakdown level: the same kinds of columns, without header.
constexpr ColunaRecepcao kColunasRecepcaoDet[] = {
    {"PRODUTO", "", 0},          {"UNIDADE", "", 0},          {"CODIGO_MATERIAL", "", 0},
    {"QTDE_NOTA", "", 1},        {"PESO_NOTA", "", 1},        {"QTDE_RECEPCAO", "", 2},
    {"PESO_RECEPCAO", "", 2},    {"QTDE_REFATURAMENTO", "", 3}, {"PESO_REFATURAMENTO", "", 3},
    {"QTDE_AJUSTE_ENTRADA", "", 4}, {"QTDE_AJUSTE_SAIDA", "", 5}, {"PESO_COMPLEMENTO", "", 7},
    {"QTDE_COMPLEMENTO", "", 7}, {"PESO_DEVOLUCAO", "", 8},   {"QTDE_DEVOLUCAO", "", 8}};

// Sets one display format on several columns. A field without a column in the grid is skipped
// silently, so a misspelled name shows up only as an unformatted column.
void Formata(TGridView* grid, std::initializer_list<const char*> campos, const char* formato) {
  for (const char* campo : campos)
    if (TGridColumn* column = grid->ColumnByFieldName(campo)) column->Properties.DisplayFormat = formato;
}

// The shown text of a weight difference as a whole number: thousands separators dropped, the
// decimal part cut off.
long long InteiroDoTexto(const std::string& texto) {
  // Keeps digits and the minus sign only, which drops the thousands points: "-1.234,5600" is
  // collected as "-1234".
  std::string digitos;
  for (char c : texto) {
    // The comma is taken as the decimal separator, so the text must come formatted that way;
    // everything after it is ignored.
    if (c == ',') break;
    if (c == '-' || (c >= '0' && c <= '9')) digitos += c;
  }
  // std::stoll throws on a text without digits, so an empty cell or a lone minus sign counts as
  // zero.
  if (digitos.empty() || digitos == "-") return 0;
  // "-0,5000" arrives here as "-0" and gives 0, so a difference smaller than one whole unit does
  // not count as negative.
  return std::stoll(digitos);
}

// Builds a read-only grid with one column per field and caption pair, in the order given. Column
// names join the grid's name and the field, which keeps them apart when two grids show the same
// field.
TGridView* Grade(TF_Nota_Entrada_Detalhe_Novo& form, TWinControl* parent, const std::string& name,
                 data::DataSource* source, std::initializer_list<std::pair<const char*, const char*>> colunas) {
  TGridView* grid = form.Add<TGridView>(name, parent);
  grid->SetDataSource(source);
  grid->Editable = false;
  for (const auto& [campo, titulo] : colunas) {
    TGridColumn* column = form.Add<TGridColumn>(name + campo, grid);
    column->FieldName = campo;
    column->Caption = titulo;
    column->Editing = false;
  }
  return grid;
}

}  // namespace

// The console counts as used only when the parameter query is open, has a row and holds 1. While
// that query is closed the answer is false, so the tab behaves as it does without the console.
bool TF_Nota_Entrada_Detalhe_Novo::UsaConsoleDivergencia() const {
  const data::Query& parametro = lista_.Q_NotaEntradaParametro;
  return parametro.Active() && !parametro.IsEmpty() && parametro.FieldByName("UTILIZA_CONSOLE_DIVERGENCIA").AsInteger() == 1;
}

// Reopens the invoice's own divergences, telling the query through CONSOLE (1 or 0) whether the
// console is in use. The key comes from ChaveFechamento(), unlike the other queries of this tab,
// which take SequencialNota().
void TF_Nota_Entrada_Detalhe_Novo::AbreCompra() {
  ReabreCom(Q_Compra, {{"SEQUENCIAL_NOTA_ENTRADA", Variant(ChaveFechamento())},
                       {"CONSOLE", Variant(UsaConsoleDivergencia() ? 1 : 0)}});
}

// Sets up queries, grids and handlers without opening any query: the data arrives when the tab is
// shown or its inner page changes. The tab sheets and the group box used as parents must already
// exist.
void TF_Nota_Entrada_Detalhe_Novo::construirConferencia() {
  Q_DivergenciaCompra.Name = "Q_DivergenciaCompra";
  Q_DivergenciaCompra.SQL.SetText(kSqlDivergenciaCompra);
  DS_DivergenciaCompra.SetDataSet(&Q_DivergenciaCompra);
  Q_ItensOcorencias.Name = "Q_ItensOcorencias";
  Q_ItensOcorencias.SQL.SetText(kSqlItensOcorrencias);
  DS_ItensOcorencias.SetDataSet(&Q_ItensOcorencias);
  Q_DivergenciaRecepcaoFisica.Name = "Q_DivergenciaRecepcaoFisica";
  Q_DivergenciaRecepcaoFisica.SQL.SetText(kSqlDivergenciaRecepcaoFisica);
  DS_DivergenciaRecepcaoFisica.SetDataSet(&Q_DivergenciaRecepcaoFisica);
  TGridView* analise = Grade(*this, tbsDivergenciaCompra, "view_DivergenciaAnalise", &DS_DivergenciaCompra,
                             {{"TIPO", "Tipo"}, {"OCORRENCIA", "Ocorrência"}, {"VALOR_A", "Valor A"},
                              {"VALOR_B", "Valor B"}, {"SITUACAO_OCORRENCIA", "Situação"}});
  // Only the grid of pending divergences gets this painter, which reads TIPO from the record; the
  // query of the resolved grid does not return that field.
  analise->OnCustomDrawCell = [this](TGridView* sender, const TGridCell& cell, TCellStyle& style) {
    view_ConferenciaCustomDrawCell(sender, cell, style);
  };
  view_ItensOcorrencias = Grade(*this, tbsDivergenciaResolvida, "view_ItensOcorrencias", &DS_ItensOcorencias,
                                {{"DESCRICAO", "Divergência"}, {"DESCRICAO_OCORRENCIA", "Ocorrência"},
                                 {"DESCRICAO_TIPO_DIVERGENCIA", "Tipo"}, {"DESCRICAO_SITUACAO", "Situação"}});
  Q_DivergenciaRecepcaoFisicaDet.Name = "Q_DivergenciaRecepcaoFisicaDet";
  Q_DivergenciaRecepcaoFisicaDet.SQL.SetText(SqlDivergenciaRecepcaoFisicaDet());
  DS_DivergenciaRecepcaoFisicaDet.SetDataSet(&Q_DivergenciaRecepcaoFisicaDet);
  gbRecepcaoConferencia->Caption = "Detalhes da Recepção Física";
  view_RecepcaoFisica = Add<TGridView>("view_RecepcaoFisica", gbRecepcaoConferencia);
  view_RecepcaoFisica->SetDataSource(&DS_DivergenciaRecepcaoFisica);
  view_RecepcaoFisica->Editable = false;
  // The bands go in first, in table order, because each column below refers to its band by
  // position.
  for (const char* banda : kBandasRecepcao) view_RecepcaoFisica->AddBand(banda);
  for (const ColunaRecepcao& coluna : kColunasRecepcao) {
    TGridColumn* column = Add<TGridColumn>(std::string("RecepcaoFisicaDB") + coluna.campo, view_RecepcaoFisica);
    column->FieldName = coluna.campo;
    column->Caption = coluna.titulo;
    column->BandIndex = coluna.banda;
    column->Editing = false;
  }
  // The handler runs for each cell of the grid but passes on only the weight difference; the other
  // columns keep their normal look.
  view_RecepcaoFisica->OnCustomDrawCell = [this](TGridView* sender, const TGridCell& cell, TCellStyle& style) {
    if (cell.Column != nullptr && cell.Column->FieldName == "DIFERENCA_PESO")
      RecepcaoFisicaDBDifPesoCustomDrawCell(sender, cell, style);
  };
  view_RecepcaoFisicaDet = Add<TGridView>("view_RecepcaoFisicaDet", gbRecepcaoConferencia);
  view_RecepcaoFisicaDet->SetDataSource(&DS_DivergenciaRecepcaoFisicaDet);
  view_RecepcaoFisicaDet->Editable = false;
  // Hidden column carrying the parent material, the key by which SetDetailLevel places each
  // breakdown row under its material.
  TGridColumn* pai = Add<TGridColumn>("RecepcaoFisicaDetCODIGO_MATERIAL_PAI", view_RecepcaoFisicaDet);
  pai->FieldName = "CODIGO_MATERIAL_PAI";
  pai->Visible = false;
  for (const ColunaRecepcao& coluna : kColunasRecepcaoDet) {
    // Many fields, such as PESO_NOTA, exist in both grids, so the breakdown columns take a name
    // prefix of their own.
    TGridColumn* column = Add<TGridColumn>(std::string("RecepcaoFisicaDet") + coluna.campo, view_RecepcaoFisicaDet);
    column->FieldName = coluna.campo;
    column->BandIndex = coluna.banda;
    column->Editing = false;
  }
  // The breakdown is the detail level of the reception grid: under each material, its rows.
  view_RecepcaoFisica->SetDetailLevel(view_RecepcaoFisicaDet, "CODIGO_MATERIAL", "CODIGO_MATERIAL_PAI");
  // Bound to the same source as the reception grid, so the text follows the current material.
  memoComoResolver = Add<TDBMemo>("memoComoResolver", gbRecepcaoConferencia);
  memoComoResolver->SetDataSource(&DS_DivergenciaRecepcaoFisica);
  memoComoResolver->SetDataField("COMO_RESOLVER");
  memoComoResolver->ReadOnly = true;
  pgcConferencia->OnChange = [this](TObject* sender) { pgcConferenciaChange(sender); };
  // Starts in the standard layout. This has to come after the columns are created, because the
  // method looks them up and uses them directly.
  LayoutRecepcaoFisica(false);
}

// The bulletin layout shows what left on the outbound notes instead of the tolerance, complement
// and return columns; the standard layout the other way round. A material reception keeps its
// quantity columns hidden (the category exit hides them).
void TF_Nota_Entrada_Detalhe_Novo::LayoutRecepcaoFisica(bool boletim) {
  TGridView& grade = *view_RecepcaoFisica;
  // The visibility of QTDE_NOTA serves as the sign of whether piece quantities are shown at all,
  // so it is read rather than changed here.
  const bool pecas = grade.ColumnByFieldName("QTDE_NOTA")->Visible;
  // Positions in kBandasRecepcao: 6 is "NF Saída", 7 is "NF Compl." and 8 is "NF Dev.". Inserting
  // or moving a band there means changing these three lines.
  grade.Bands[6].Visible = boletim;
  grade.Bands[7].Visible = !boletim;
  grade.Bands[8].Visible = !boletim;
  for (const char* campo : {"QUANTIDADE_SAIDA", "PESO_SAIDA"}) grade.ColumnByFieldName(campo)->Visible = boletim;
  for (const char* campo : {"TOLERANCIA_DESC", "PESO_NF_COMPLEMENTO", "PESO_NF_DEVOLUCAO"})
    grade.ColumnByFieldName(campo)->Visible = !boletim;
  // Piece columns need both conditions, so returning to the standard layout does not bring back
  // quantities hidden for a material reception.
  for (const char* campo : {"QTDE_NF_COMPLEMENTO", "QTDE_NF_DEVOLUCAO"})
    grade.ColumnByFieldName(campo)->Visible = !boletim && pecas;
  TGridColumn* produto = grade.ColumnByFieldName("DESCRICAO_MATERIAL");
  // The bulletin gives the product column the room of the hidden tolerance column. The width
  // starts from the stored base each time and so never accumulates: with a base of 200 and a
  // tolerance of 60 it is 260 in the bulletin and 200 again afterwards.
  produto->Width = v_larguracoluna + (boletim ? grade.ColumnByFieldName("TOLERANCIA_DESC")->Width : 0);
}

// Without the console its two pages are hidden and only the invoice's own divergences and the
// reception comparison are loaded. With it, the console pages load their data when they are
// selected.
void TF_Nota_Entrada_Detalhe_Novo::TabSheetConferenciaShow(TObject* /*Sender*/) {
  const bool console = UsaConsoleDivergencia();
  tbsDivergenciaCompra->TabVisible = console;
  tbsDivergenciaResolvida->TabVisible = console;
  AbreCompra();
  AbreRecepcaoFisica();
}

// Divergence grids: obligatory divergences in red; the selected row white on dark blue.
void TF_Nota_Entrada_Detalhe_Novo::view_ConferenciaCustomDrawCell(TGridView* Sender, const TGridCell& Cell,
                                                                  TCellStyle& Style) {
  // TIPO is read from the record and not from the painted cell, so every column of an obligatory
  // divergence turns red.
  Style.Font.Color = VarToStr(Sender->RecordValue(Cell.RecordIndex, "TIPO")) == "O" ? clRed : clBlack;
  // Comes after the red so that the selection colours win and the text stays readable on the dark
  // background.
  if (Cell.Selected || Cell.Focused) {
    Style.Color = kAzulSelecao;
    Style.Font.Color = clWhite;
  }
}

// A negative weight difference is painted red and bold.
void TF_Nota_Entrada_Detalhe_Novo::RecepcaoFisicaDBDifPesoCustomDrawCell(TGridView* /*Sender*/,
                                                                         const TGridCell& Cell, TCellStyle& Style) {
  // Works on the displayed text, so the result depends on the format set in
  // Q_DivergenciaRecepcaoFisicaAfterOpen; an empty cell counts as zero and stays black.
  const bool negativa = InteiroDoTexto(Cell.Text) < 0;
  Style.Font.Color = negativa ? clRed : clBlack;
  Style.Font.Style = negativa ? TFontStyles{fsBold} : TFontStyles{};
  // Selection replaces the warning colours and also drops the bold.
  if (Cell.Selected || Cell.Focused) {
    Style.Color = kAzulSelecao;
    Style.Font.Color = clWhite;
    Style.Font.Style = TFontStyles{};
  }
}

// True when at least one item's material belongs to a product that has a composition;
// AbreRecepcaoFisica uses it to decide whether the grid shows its breakdown level.
bool TF_Nota_Entrada_Detalhe_Novo::existemItensCompostos() {
  return ValorSQL(R"(SELECT COUNT(*) FROM korva_mat.ITEM_ENTRADA IE
                        INNER JOIN korva_ven.PRODUTO P ON P.CODIGO_MATERIAL = IE.CODIGO_MATERIAL
                  WHERE IE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL
                    AND EXISTS (SELECT 1 FROM korva_ven.COMPOSICAO C WHERE C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO))",
                  {{"SEQUENCIAL", Variant(SequencialNota())}})
             .AsInteger() > 0;
}

// The order matters: the materials are loaded and formatted first, then their breakdown, then the
// level is shown or hidden, and only the last call expands the materials. The key parameter has a
// different name in each query.
void TF_Nota_Entrada_Detalhe_Novo::AbreRecepcaoFisica() {
  const Variant chave(SequencialNota());
  ReabreCom(Q_DivergenciaRecepcaoFisica, {{"SEQUENCIAL_NOTA_ENTRADA", chave}});
  Q_DivergenciaRecepcaoFisicaAfterOpen();
  ReabreCom(Q_DivergenciaRecepcaoFisicaDet, {{"P_SEQUENCIAL_NOTA", chave}});
  view_RecepcaoFisica->DetailLevelVisible = existemItensCompostos();
  Q_DivergenciaRecepcaoFisicaDetAfterOpen();
}

// Weights get four decimals, except the outbound weight with three, and quantities get two. In
// these masks the comma and point stand for the regional separators, so with Brazilian settings
// 1234.5 shows as "1.234,5000", the form InteiroDoTexto reads.
void TF_Nota_Entrada_Detalhe_Novo::Q_DivergenciaRecepcaoFisicaAfterOpen() {
  Formata(view_RecepcaoFisica,
          {"PESO_NOTA", "PESO_RECEPCAO", "PESO_REFATURAMENTO", "PESO_NF_DEVOLUCAO", "PESO_NF_COMPLEMENTO",
           "AJUSTE_ENTRADA", "AJUSTE_SAIDA", "DIFERENCA_PESO"},
          "#,###,###,##0.0000");
  Formata(view_RecepcaoFisica, {"PESO_SAIDA"}, "#,###,###,##0.000");
  Formata(view_RecepcaoFisica,
          {"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_REFATURAMENTO", "QTDE_NF_DEVOLUCAO", "QTDE_NF_COMPLEMENTO",
           "DIFERENCA_QTDE", "QUANTIDADE_SAIDA", "AJUSTE_SAIDA_PC", "AJUSTE_ENTRADA_PC"},
          "#,###,###,##0.00");
}

// Formats the breakdown and then opens it on screen. The adjustment columns, though named as
// quantities, get the three decimals of the weights here.
void TF_Nota_Entrada_Detalhe_Novo::Q_DivergenciaRecepcaoFisicaDetAfterOpen() {
  Formata(view_RecepcaoFisicaDet,
          {"PESO_NOTA", "PESO_RECEPCAO", "PESO_REFATURAMENTO", "PESO_DEVOLUCAO", "PESO_COMPLEMENTO",
           "QTDE_AJUSTE_ENTRADA", "QTDE_AJUSTE_SAIDA"},
          "#,###,###,##0.000");
  Formata(view_RecepcaoFisicaDet, {"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_DEVOLUCAO", "QTDE_COMPLEMENTO"},
          "#,###,###,##0.00");
  // The re-invoiced quantity is shown without decimals, unlike the other quantities of this grid.
  Formata(view_RecepcaoFisicaDet, {"QTDE_REFATURAMENTO"}, "#,###,###,##0");
  // Every material with a breakdown is expanded; the first material is focused again.
  if (!Q_DivergenciaRecepcaoFisica.Active() || Q_DivergenciaRecepcaoFisicaDet.IsEmpty()) return;
  // Needs the rows of both levels to be loaded, which is why AbreRecepcaoFisica calls this method
  // last.
  for (int registro = 0; registro < view_RecepcaoFisica->RecordCount(); ++registro) view_RecepcaoFisica->ExpandRecord(registro);
  if (view_RecepcaoFisica->RowCount() > 0) view_RecepcaoFisica->SetFocusedRowIndex(0);
}

// A material shows its expand button only when it has a breakdown.
bool TF_Nota_Entrada_Detalhe_Novo::view_RecepcaoFisicaCanFocusRecord(int RecordIndex) const {
  return view_RecepcaoFisica->HasExpandButton(RecordIndex);
}

// Reopens only the query of the page being entered, so each visit shows the current state,
// including divergences that moved from pending to resolved.
void TF_Nota_Entrada_Detalhe_Novo::pgcConferenciaChange(TObject* /*Sender*/) {
  // Runs before the console test, so a filter left on the invoice's divergences is lifted on every
  // page change, with or without the console.
  Q_Compra.SetFiltered(false);
  if (!UsaConsoleDivergencia()) return;
  const Variant chave(SequencialNota());
  TTabSheet* aba = pgcConferencia->ActivePage();
  if (aba == tbsDivergenciaNota) {
    AbreCompra();
  } else if (aba == tbsDivergenciaCompra) {
    ReabreCom(Q_DivergenciaCompra, {{"SEQUENCIAL_NOTA_ENTRADA", chave}});
    // Depends on the query reopened just above: with no pending divergence on the console the
    // button is disabled.
    b_EnviarAnalise->Enabled = !Q_DivergenciaCompra.IsEmpty();
    // The same button sends and undoes: while SITUACAO_NOTA is "O" it offers to undo the sending,
    // in any other situation to send.
    b_EnviarAnalise->Caption =
        MainTable->FieldByName("SITUACAO_NOTA").AsString() == "O" ? "Desfazer Envio" : "Enviar para Análise";
  } else if (aba == tbsDivergenciaResolvida) {
    ReabreCom(Q_ItensOcorencias, {{"SEQUENCIAL_NOTA_ENTRADA", chave}});
    // Reopening replaces the rows, so the grid is expanded again after each load.
    view_ItensOcorrencias->FullExpand();
  }
}

}  // namespace korva::purchasing

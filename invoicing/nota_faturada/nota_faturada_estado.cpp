// The invoiced-notes screen: what it reads when shown, the button states of the current note,
// the grid's colours and the small helpers the handlers share.
#include "frame/korva_audit.h"
#include "frame/korva_lookups.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/gera_nota_saida/f_gera_nota_saida.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "invoicing/nota_faturada/nota_faturada_queries.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "server/packages/titulo_receber_recebido.h"

namespace korva {

namespace {

using namespace nota_faturada;

// Font colour of rows described as Denegada; the other descriptions use the named colours.
constexpr TColor kCorDenegada = 10853917;
// Seven digits, a space and one more digit, so the seal 12345678 is typed as 1234567 8.
constexpr const char* kMascaraSelo = "0000000 0";
constexpr const char* kFormatoTotal = "###,###,##0.00";

// NULL becomes 0, so a setting that was never filled in simply compares as different from 1
// instead of failing in the conversion.
double Numero(const Variant& value) { return VarIsNull(value) ? 0 : value.AsDouble(); }

// An open query keeps the rows of its old parameter value, so it is closed before the new value is
// set. It is left open for the FieldByName or IsEmpty that follows the call.
void Reabre(data::Query& query, const std::string& parametro, double valor) {
  query.Close();
  query.ParamByName(parametro).SetValue(Variant(valor));
  query.Open();
}

}  // namespace

// --- show ---

void TF_Nota_Faturada::FormShow(TObject* Sender) {
  TF_EntryGrid2::FormShow(Sender);

  // 1. Electronic-note parameters of the session's company and the configuration.
  {
    data::Query parametros;
    parametros.Name = "Q_ParametrosNFe";
    parametros.SQL.SetText(kSqlParametrosNFe);
    parametros.ParamByName("empresa").SetValue(Variant(Numero(EmpresaAtual())));
    parametros.Open();
    // Copied to members because the query ends with this block; ImprimeNotasSelecionadas later
    // chooses between paper, electronic notes or both from utiliza_nfe and tipo_ambiente.
    utiliza_nfe = parametros.FieldByName("UTILIZA_NFE").AsInteger();
    tipo_ambiente = parametros.FieldByName("IDENTIFICACAO_AMBIENTE_NFE").AsInteger();
    tipo_emissor = parametros.FieldByName("TIPO_EMISSOR").AsInteger();
  }
  novo_registro = 0;
  // The sign decides the print: above 0 it asks for the first form number, 0 prints without asking
  // and below 0 prints nothing. An unset value counts as 0.
  controla_formulario = Numero(ValorConfig("controla_formulario"));
  forma_faturamento = VarToStr(ValorConfig("forma_faturamento"));

  // 2.
  const double romaneio = RomaneioAtual();
  Caption = "Notas Faturadas  -  Romaneio: " + FloatToStr(romaneio);

  // 3. The parameters of the invoicing screen's company and the fiscal-seal column.
  Reabre(Q_Parametros, "CODIGO_EMPRESA", EmpresaFaturamento());
  // The column is hidden by its width and not removed, so the fixed column indexes 4, 5 and 10
  // used by this screen stay valid.
  if (UtilizaSeloFiscal()) {
    ColunaSeloFiscal().Width = 70;
    MascaraSeloFiscal();
  } else {
    ColunaSeloFiscal().Width = 0;
  }

  // 4.
  B_Desfazer->Visible = forma_faturamento == "P";
  // Adding, changing and deleting by hand exist only when the setting is 1; the three menu items
  // follow their buttons.
  const bool manual = Numero(ValorConfig("faturamento_manual")) == 1;
  b_Adiciona->Visible = manual;
  b_modifica->Visible = manual;
  b_excluir->Visible = manual;
  Adiciona1->Visible = manual;
  Modifica1->Visible = manual;
  Exclui2->Visible = manual;

  // 5.
  Label3->Caption = "";
  Label4->Caption = "";
  // The notes have to be loaded before the totals, the first note's company and the button states
  // below are read. The labels were blanked first, so no old figures remain if loading fails.
  Ativa_Query(romaneio);
  MostraTotais();

  // 6.
  Q_Nota_Fiscal.First();
  // The company of the first note speaks for the whole list here; b_volumes does not change when
  // the user moves to another row.
  const std::string ramoPrimeira = RamoAtividadeEmpresa(Q_Nota_Fiscal.FieldByName("CODIGO_EMPRESA").AsFloat());
  b_volumes->Visible = ramoPrimeira == "OUTR";
  b_volumes->Width = b_volumes->Visible ? 102 : 1;

  // 7. Freight bills.
  Reabre(Q_Romaneio, "romaneio", romaneio);
  // A load list with rows in Q_Romaneio shows the button even when the setting is off.
  if (Numero(ValorConfig("EXPORTACAO_FRETE")) == 1 || !Q_Romaneio.IsEmpty()) {
    b_Exportacao_Frete->Visible = true;
    b_Exportacao_Frete->Width = 75;
    LegendaBotaoFrete();
  } else {
    b_Exportacao_Frete->Visible = false;
    b_Exportacao_Frete->Width = 1;
  }

  // 8. What the layouts read of the load list.
  Reabre(Q_VerificaMarchant, "romaneio", romaneio);
  Reabre(Q_VerificaDistribuicao, "romaneio", romaneio);

  // Of these two name columns one is wide and the other 0: 225 and 0 for other companies, 0 and
  // 225 for a meat plant, or 0 and 192 when the seal column also takes its 70.
  TColumn& razaoSocial = DBGrid1->Columns(4);
  TColumn& fantasia = DBGrid1->Columns(5);
  // This branch also picks the duplicata statement from the components construirImpressao fills:
  // the general one for other companies, and for a meat plant the Marchant, MetodoC or SemTitulo
  // one.
  if (!EmpresaFrigorifico()) {
    // 9.
    razaoSocial.Width = 225;
    fantasia.Width = 0;
    SpeedButton1->Visible = false;
    sql_impressao_duplicata = Q_Impressao_Duplicata.SQL.Text();
  } else {
    // 10.
    if (FaturamentoDistribuido()) b_Adiciona->Enabled = false;
    razaoSocial.Width = 0;
    fantasia.Width = UtilizaSeloFiscal() ? 192 : 225;
    SpeedButton1->Visible = controla_formulario == 1 && !EmissorProprio();
    if (!RomaneioMarchant()) {
      sql_impressao_duplicata = Q_Impressao_Duplicata_MetodoC.SQL.Text();
      if (!Q_Nota_Fiscal.IsEmpty()) {
        // Asks again with the current note's own load list, which may differ from the screen's;
        // the query stays on that list afterwards.
        Reabre(Q_VerificaMarchant, "romaneio", Q_Nota_Fiscal.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat());
        if (Q_VerificaMarchant.FieldByName("QUANTIDADE").AsFloat() > 0)
          sql_impressao_duplicata = Q_DuplicataSemTitulo.SQL.Text();
      }
    } else {
      sql_impressao_duplicata = Q_Duplicata_Marchant.SQL.Text();
      // Q_Distribuido is opened only on this path, which is why Q_Nota_FiscalAfterScroll tests
      // Active() before reading it.
      Reabre(Q_Distribuido, "sequencial_romaneio", romaneio);
      if (Q_Distribuido.FieldByName("QUANTIDADE").AsFloat() == 0) {
        // With a distributed quantity of 0, both buttons follow the current note's
        // ALTERAR_NOTA_SAIDA.
        const bool altera = Q_Nota_Fiscal.FieldByName("ALTERAR_NOTA_SAIDA").AsInteger() == 1;
        b_Adiciona->Enabled = altera;
        b_excluir->Enabled = altera;
      } else if (invoicing::F_Gera_Nota_Saida != nullptr) {
        b_excluir->Enabled = true;
      }
    }
  }

  // 11.
  CalculaPeso();

  // 12.
  Permite_Cancelar = Numero(BuscaValor("korva_rh.funcionario", "cancelar_pedido", "username", "",
                                       Variant(Trim(UsuarioAtual())))) == 1;
  // Permite_Cancelar has only just been read, so the current note's button is set here; later row
  // changes use the stored value.
  b_Cancelar->Enabled = Q_Nota_Fiscal.FieldByName("SITUACAO").AsString() == "I" && Permite_Cancelar;

  // 13.
  if (RamoAtividadeEmpresa(Q_Nota_Fiscal.FieldByName("CODIGO_EMPRESA").AsFloat()) == "AGRI") {
    b_ordem_entrega->Visible = true;
    b_receituario->Visible = Q_Nota_Fiscal.FieldByName("SITUACAO").AsString() == "I" &&
                             Q_Nota_Fiscal.FieldByName("OPERACAO_PEDIDO").AsString() != "R";
    // The button moves up to 31 when b_Adiciona is hidden.
    b_receituario->Top = b_Adiciona->Visible ? 120 : 31;
  } else {
    b_ordem_entrega->Visible = false;
    b_receituario->Visible = false;
  }
}

namespace {

// The first received receivable of the notes `notas` selects, with the parameters given.
std::string PrimeiroTituloRecebido(const std::string& notas,
                                   std::initializer_list<std::pair<const char*, Variant>> parametros) {
  data::Query recebido;
  recebido.Name = "Q_TituloRecebido";
  // `notas` becomes part of the statement text, as a subselect or as a bind name, so callers pass
  // fixed text and hand over values through `parametros`.
  recebido.SQL.SetText("/*PRG#4492*/\n" + server::SqlPrimeiroTituloRecebido(notas));
  for (const auto& [nome, valor] : parametros) recebido.ParamByName(nome).SetValue(valor);
  recebido.Open();
  // An empty string tells the caller that none of the notes has a received receivable.
  return recebido.IsEmpty() ? std::string() : recebido.Fields(0).AsString();
}

}  // namespace

// When the current note has no order, the NULL parameter switches the second condition off and all
// notes of the load list count; with order 15 only that order's notes do.
std::string TF_Nota_Faturada::TituloRecebidoDoPedido(double romaneio) const {
  return PrimeiroTituloRecebido("SELECT N.SEQUENCIAL_NOTA_SAIDA FROM KORVA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = "
                                ":romaneio AND (:pedido IS NULL OR N.SEQUENCIAL_PEDIDO = :pedido)",
                                {{"romaneio", Variant(romaneio)},
                                 {"pedido", Q_Nota_Fiscal.FieldByName("SEQUENCIAL_PEDIDO").Value()}});
}

// Hands over a bind name in place of a subselect, so exactly the given note is looked at.
std::string TF_Nota_Faturada::TituloRecebidoDaNota(const Variant& nota) const {
  return PrimeiroTituloRecebido(":sequencial_nota_saida", {{"sequencial_nota_saida", nota}});
}

void TF_Nota_Faturada::MostraTotais() {
  // An empty list has no row to read LINHA from and shows 0. Q_Total must be open by now.
  Label3->Caption = IntToStr(Q_Nota_Fiscal.IsEmpty() ? 0 : Q_Nota_Fiscal.FieldByName("LINHA").AsInteger());
  Label4->Caption = FormatFloat(kFormatoTotal, Q_Total.FieldByName("VALOR_TOTAL").AsFloat());
}

// --- the current note ---

void TF_Nota_Faturada::Q_Nota_FiscalAfterOpen(data::DataSet& DataSet) {
  // Set again at each opening; 1234.5 is shown with a thousands separator and two decimals, and 0
  // as 0.00.
  for (const char* campo : {"VALOR_TOTAL", "FRETE", "QUANTIDADE_VOLUMES", "PESO_BRUTO", "PESO_LIQUIDO", "TOTAL_PRODUTOS"})
    DataSet.FieldByName(campo).DisplayFormat = ",0.00";
  if (UtilizaSeloFiscal()) MascaraSeloFiscal();
}

// Sets the buttons for the row just reached. The order of the steps matters because later ones
// override earlier ones: b_Adiciona follows ALTERAR_NOTA_SAIDA, may then be disabled for
// distributed invoicing and may be enabled once more for a Gerada note, while an empty list
// finally disables the note print.
void TF_Nota_Faturada::Q_Nota_FiscalAfterScroll(data::DataSet& DataSet) {
  const std::string situacao = DataSet.FieldByName("SITUACAO").AsString();
  const std::string descricao = DataSet.FieldByName("DESCRICAO_SITUACAO").AsString();
  const bool altera = DataSet.FieldByName("ALTERAR_NOTA_SAIDA").AsInteger() == 1;

  // 1.
  SpeedButton2->Enabled = situacao == "G";
  // 2.
  if (!UtilizaSeloFiscal()) {
    DBGrid1->ReadOnly = true;
  } else {
    // The grid can be edited only where the seal is in use, and an issued note (I) is locked
    // again.
    DBGrid1->ReadOnly = situacao == "I";
    MascaraSeloFiscal();
  }
  // 3.
  B_Desfazer->Enabled = situacao != "I" && !DataSet.IsEmpty() &&
                        DataSet.FieldByName("NOTA_SAIDA").Value() == DataSet.FieldByName("MAIOR_NOTA").Value();
  // 4.
  if (b_Exportacao_Frete->Visible) {
    LegendaBotaoFrete();
    // Just the first letter counts, so any SITUACAO beginning with C or R disables the freight
    // button.
    b_Exportacao_Frete->Enabled = !StartsStr("C", situacao) && !StartsStr("R", situacao);
  }
  // 5.
  b_Adiciona->Enabled = altera;
  // 6.
  const bool frigorifico = EmpresaFrigorifico();
  if (frigorifico) {
    SpeedButton1->Enabled = situacao == "I";
    if (FaturamentoDistribuido()) b_Adiciona->Enabled = false;
  }
  // 7 to 9.
  if (descricao == "Cancelada" || descricao == "Denegada") {
    b_Cancelar->Enabled = false;
    b_modifica->Enabled = false;
    b_excluir->Enabled = false;
    b_imprime_nota->Enabled = false;
    NotaFiscal1->Enabled = false;
  } else if (descricao == "Impressa") {
    b_modifica->Enabled = false;
    b_excluir->Enabled = false;
    b_Cancelar->Enabled = Permite_Cancelar;
    NotaFiscal1->Enabled = true;
    // A note already printed can be printed again only when the installation does not control its
    // forms.
    b_imprime_nota->Enabled = controla_formulario == 0;
  } else if (descricao == "Gerada") {
    b_imprime_nota->Enabled = true;
    b_Cancelar->Enabled = false;
    if (altera) {
      b_modifica->Enabled = true;
      // The note can be deleted only if this query finds nothing for its order. It runs just for
      // notes that may be altered, which spares the lookup on other rows.
      Reabre(Q_VerificaBExcluir, "sequencial_pedido", DataSet.FieldByName("SEQUENCIAL_PEDIDO").AsFloat());
      b_excluir->Enabled = Q_VerificaBExcluir.IsEmpty();
      // F_Faturamento may not exist, and Q_Distribuido may never have been opened; both are tested
      // before the quantity is read.
      if (invoicing::F_Faturamento != nullptr && RomaneioMarchant() && Q_Distribuido.Active() &&
          Q_Distribuido.FieldByName("QUANTIDADE").AsFloat() == 0)
        b_Adiciona->Enabled = true;
    } else {
      b_modifica->Enabled = false;
      b_excluir->Enabled = false;
    }
  }
  // 10.
  if (!frigorifico) b_imprime_duplicata->Enabled = DataSet.FieldByName("DUPLICATA").AsString() == "Sim";
  // 11.
  if (DataSet.IsEmpty()) b_imprime_nota->Enabled = false;
  // 12.
  if (RamoAtividadeEmpresa(DataSet.FieldByName("CODIGO_EMPRESA").AsFloat()) == "AGRI") {
    if (StartsStr("C", situacao) || StartsStr("R", situacao)) {
      b_receituario->Visible = false;
    } else {
      b_receituario->Visible = DataSet.FieldByName("OPERACAO_PEDIDO").AsString() != "R";
      b_receituario->Top = b_Adiciona->Visible ? 120 : 31;
    }
  } else {
    b_receituario->Visible = false;
  }
}

// Bound to the grid's column order: a column inserted before index 10 would give another column
// the seal's width.
TColumn& TF_Nota_Faturada::ColunaSeloFiscal() const { return DBGrid1->Columns(10); }

// A closed dataset is skipped, so the mask is set again after each opening and on row changes.
void TF_Nota_Faturada::MascaraSeloFiscal() {
  if (Q_Nota_Fiscal.Active()) Q_Nota_Fiscal.FieldByName("SELO_FISCAL_NUMERO").EditMask = kMascaraSelo;
}

void TF_Nota_Faturada::LegendaBotaoFrete() {
  // Looks at the screen's load list, not the current note's; the caption is CTRC when the query is
  // empty and Gerar CTRC when it has rows.
  Reabre(Q_VerificaFreteCTRC, "romaneio", RomaneioAtual());
  b_Exportacao_Frete->Caption = Q_VerificaFreteCTRC.IsEmpty() ? "CTRC" : "Gerar CTRC";
}

// --- drawing ---

void TF_Nota_Faturada::DBGrid1DrawColumnCell(TObject* /*Sender*/, const TRect& Rect, int DataCol, TColumn* Column,
                                             TGridDrawState State) {
  // Focused and marked rows get white text whatever their situation. For other rows, an unlisted
  // description leaves the font colour as it was.
  const bool selecionada = (State.Contains(gdSelected) && State.Contains(gdFocused)) ||
                           LinhaMarcada(Q_Nota_Fiscal.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  TFont& fonte = DBGrid1->Canvas.Font;
  if (selecionada) {
    fonte.Color = clWhite;
  } else {
    const std::string descricao = Q_Nota_Fiscal.FieldByName("DESCRICAO_SITUACAO").AsString();
    if (descricao == "Cancelada")
      fonte.Color = clGray;
    else if (descricao == "Denegada")
      fonte.Color = kCorDenegada;
    else if (descricao == "Impressa")
      fonte.Color = clBlack;
    else if (descricao == "Gerada")
      fonte.Color = clGreen;
  }
  // Must come after the colour is set, because the default drawing uses the canvas font.
  DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

bool TF_Nota_Faturada::LinhaMarcada(const Variant& chave) {
  const TBookmarkList& marcadas = DBGrid1->SelectedRows();
  // Runs for each cell drawn, so the walk over the records is skipped when nothing is marked.
  if (marcadas.Count() == 0) return false;
  for (int linha = 1; linha <= Q_Nota_Fiscal.RecordCount(); ++linha) {
    if (!marcadas.Contains(Q_Nota_Fiscal.BookmarkAt(linha))) continue;
    auto escopo = Q_Nota_Fiscal.ShowRecord(linha);
    // Compares keys while the marked record is shown; `escopo` has to stay alive until the field
    // has been read.
    if (Q_Nota_Fiscal.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value() == chave) return true;
  }
  return false;
}

// --- shared helpers ---

void TF_Nota_Faturada::ClicaBotao(TSpeedButton* botao, bool exigeVisivel) {
  // A disabled button never fires. A hidden one still does unless `exigeVisivel` is set.
  if (!botao->Enabled || (exigeVisivel && !botao->Visible)) return;
  ClickHandler(botao);
}

// Returns only when the current note is part of the selection. Otherwise Abort raises its silent
// exception, so callers such as ImprimeNotasSelecionadas need no result to test.
void TF_Nota_Faturada::ExigeSelecaoComNotaAtual() {
  if (DBGrid1->SelectedRows().Count() > 0 && DBGrid1->SelectedRows().CurrentRowSelected()) return;
  MessageDlg("ATENÇÃO: É necessário selecionar a(s) nota(s) !", mtInformation, {mbOK});
  if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
  Abort();
}

// The date comes from DataServidor, not from the workstation's clock.
std::string TF_Nota_Faturada::UsuarioData() const {
  return " - Usuário: " + UsuarioAtual() + " - Data: " + DateToStr(DataServidor());
}

void TF_Nota_Faturada::GravaLog(const std::string& texto, const std::string& acao) {
  // The text also stays in Log_Korva after it has been written to the audit log.
  Log_Korva = texto;
  GravaLogAuditoria(Log_Korva, acao, "F_Nota_Faturada");
}

void TF_Nota_Faturada::Legenda1Click(TObject* /*Sender*/) {}

}  // namespace korva

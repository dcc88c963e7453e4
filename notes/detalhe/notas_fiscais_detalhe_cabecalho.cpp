// The issued-notes detail: the header fields the clerk may change, their lookups, the category
// that governs the referenced-note and coupon panels, and the references. Nothing here writes to
// the database: the changes are saved with the note.
#include "frame/forms/habilita_controles.h"
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global5.h"
#include "notes/detalhe/f_notas_fiscais_detalhe.h"
#include "notes/detalhe/notas_fiscais_detalhe_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"

namespace korva::notes {

namespace {

// The form's heights with and without the coupon panel.
constexpr int kAlturaPadrao = 701;
// Forty more than the plain height; validaCategoria switches the form between the two as the
// coupon panel comes and goes.
constexpr int kAlturaCupom = 741;

// The search dialog's size for the referenced notes.
constexpr int kLarguraPesquisaNota = 693;
constexpr int kAlturaPesquisaNota = 513;
constexpr int kLarguraCampoPesquisaNota = 439;

// IN-list of korva.clausula_in the referenced-note search reads the client's CNPJ from.
constexpr int kClausulaCnpj = 0;

// The window colour goes with the enabled state as the clerk's cue that a field is open; Trava
// sets the opposite pair, so a change to one needs the other.
void Libera(TControl* controle) {
  HabilitaControle(*controle, true);
  controle->Color = clWindow;
}

// Counterpart of Libera: the menu colour makes a locked edit blend into the form.
void Trava(TControl* controle) {
  HabilitaControle(*controle, false);
  controle->Color = clMenu;
}

// In the VCL, SetFocus on a control that cannot take the focus raises an error. The test skips the
// move, for example when the edit sits on a hidden page or panel.
void Focaliza(TWinControl* edit) {
  if (edit->CanFocus()) edit->SetFocus();
}

// Edit and insert both accept field writes. The methods here that change the note ask this first
// and call Edit() just when the dataset is in neither state, so a new record stays an insert.
bool EmEdicao(const data::DataSet& dataSet) {
  return dataSet.State() == data::dsEdit || dataSet.State() == data::dsInsert;
}

// A code as the search wrote it or the clerk typed it.
bool Vazio(const data::Field& field) { return field.IsNull() || field.AsString().empty(); }

}  // namespace

// --- enable and disable ---

void TF_NotasFiscaisDetalhe::habilitaCampos() {
  // The list covers controls made by construirCabecalho and construirPaginas, so both must have
  // run before this; the pointers are used unchecked.
  TControl* const campos[] = {
      DBEditNotaSaida, DBEditEspecie, DBEditSerie, DBEditParceiro, DBEditEmpresa, DBEditUF,
      DBEditPropriedadeRural, DBEditCategoria, b_Categoria, DBEditChaveAcesso, DBEditEspecieReferenciada,
      DBEditSerieReferenciada, DBEditNumeroReferenciada, b_NotaReferenciada, DBEditPdv, b_Pdv, DBEditNumeroCupom,
      DBEditDataCupom, DBEditIndice, b_Indice, DBEditDataSaida, DBEditDataEmissao, DBEditSeloNumero,
      DBEditSeloDigito, DBEditSeloSerie, DBEditEspecieVolumes, DBEditQuantidadeVolumes, DBEditPesoLiquido,
      DBEditPesoBruto, DBEditMarca, DBEditDespesasAcessorias, DBMemoObservacaoCorpo, DBMemoObservacaoLivro,
      DBMemoObservacoes, DBEditTransportadora, b_Transportadora, DBEditFrete, DBEditAliquotaFrete, DBEditPlaca,
      DBEditUFPlaca, DBLookupModalidadeFrete, DBEditValorIpi};
  for (TControl* campo : campos) Libera(campo);
}

void TF_NotasFiscaisDetalhe::desabilitaCampos() {
  // Every control here is also in habilitaCampos, so that method undoes this one. The reverse does
  // not hold: the category, the carrier, the volumes and the coupon fields are not touched here
  // and keep the state they had.
  TControl* const travados[] = {
      DBEditNotaSaida, DBEditEspecie, DBEditSerie, DBEditParceiro, DBEditEmpresa, DBEditUF,
      DBEditPropriedadeRural, DBEditDataSaida, DBEditDataEmissao, DBEditFrete, DBEditAliquotaFrete,
      DBEditEspecieReferenciada, DBEditSerieReferenciada, DBEditDespesasAcessorias};
  for (TControl* campo : travados) Trava(campo);
}

// --- category ---

void TF_NotasFiscaisDetalhe::LimpaCupomFiscal() {
  data::Query& nota = Nota();
  // Both the keys and the displayed name go, so that no half of a coupon reference stays on the
  // note.
  for (const char* campo :
       {"SEQUENCIAL_PDV", "NUMERO_CUPOM_FISCAL", "DATA_EMISSAO_CUPOM_FISCAL", "CODIGO_PDV", "NOME_PDV"}) {
    data::Field& field = nota.FieldByName(campo);
    // Empty fields are skipped before Edit() is called, so a note without coupon data is not put
    // into edit state just by passing through here.
    if (field.IsNull()) continue;
    if (!EmEdicao(nota)) nota.Edit();
    field.Clear();
  }
}

void TF_NotasFiscaisDetalhe::validaCategoria() {
  data::Query& nota = Nota();
  // Reads the flags afresh for the category now on the note, so the caller must have written
  // SEQUENCIAL_CATEGORIA_PEDIDO before calling.
  data::Query categoria;
  categoria.SQL.SetText(kSqlCategoriaNota);
  categoria.ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").AsVariant());
  categoria.Open();
  // A note without a (known) category reads every flag as 0.
  const auto flag = [&](const char* campo) {
    return categoria.IsEmpty() ? 0 : categoria.FieldByName(campo).AsInteger();
  };

  // Hidden first in every case; the last branch below is the one place that shows it again, so
  // moving to another category cannot leave the tab behind.
  TabDocumentos->TabVisible = false;
  // Kept in the form and refreshed whichever branch is taken below.
  NFE_transferencia_icms = flag("NOTA_TRANSFERENCIA_ICMS");
  // The order of the tests sets the priority. With NOTA_COMPLEMENTO and CUPOM_FISCAL_REFERENCIADO
  // both 1, the form is 701 high, shows the referenced-note panel and clears the coupon fields.
  if (flag("NOTA_COMPLEMENTO") == 1) {
    Height = kAlturaPadrao;
    pnlNotaReferenciada->Visible = true;
    pnlCupomFiscal->Visible = false;
    LimpaCupomFiscal();
  } else if (flag("CUPOM_FISCAL_REFERENCIADO") == 1) {
    // The one branch that keeps the coupon fields, since their panel is on screen here; the other
    // two empty them while hiding it.
    Height = kAlturaCupom;
    pnlNotaReferenciada->Visible = false;
    pnlCupomFiscal->Visible = true;
  } else {
    Height = kAlturaPadrao;
    pnlNotaReferenciada->Visible = false;
    pnlCupomFiscal->Visible = false;
    LimpaCupomFiscal();
    if (flag("INFORMAR_REF_NFE") == 1) TabDocumentos->TabVisible = true;
  }

  data::Field& estorno = nota.FieldByName("GERA_ESTORNO_DEB_IND_DEVOLUCAO");
  // Compared before writing, so that validating an unchanged category does not put the note into
  // edit.
  if (estorno.AsVariant() != Variant(flag("GERA_ESTORNO_DEB_IND_DEVOLUCAO"))) {
    if (!EmEdicao(nota)) nota.Edit();
    estorno.SetAsInteger(flag("GERA_ESTORNO_DEB_IND_DEVOLUCAO"));
  }
}

// --- lookups ---

void TF_NotasFiscaisDetalhe::Escolhe(TDBEdit* edit, const std::string& campo, const Variant& escolhido) {
  // A null choice leaves the note as it was: no edit state, no lookup.
  if (escolhido.IsNull()) return;
  data::Query& nota = Nota();
  if (!EmEdicao(nota)) nota.Edit();
  nota.FieldByName(campo).SetValue(escolhido);
  // Writing the field from code is not a focus exit, so the edit's handler is run by hand, after
  // the new code is in the field because the handler reads it from there. For the category this
  // leads through DBEditCategoriaExit to validaCategoria; for the PDV the handler may abort, which
  // leaves this method too.
  if (edit->OnExit) edit->OnExit(edit);
}

void TF_NotasFiscaisDetalhe::b_CategoriaClick(TObject* /*Sender*/) {
  // A speed button does not take the focus on a click, so the focus is moved to the edit that
  // belongs to the search before the dialog opens. The other search buttons do the same.
  Focaliza(DBEditCategoria);
  Escolhe(DBEditCategoria, "SEQUENCIAL_CATEGORIA_PEDIDO",
          F_PesquisaGlobal5->Open(kSqlPesquisaCategoria, 2, 1, 1, pgWordSearch));
}

void TF_NotasFiscaisDetalhe::b_TransportadoraClick(TObject* /*Sender*/) {
  Focaliza(DBEditTransportadora);
  Escolhe(DBEditTransportadora, "SEQUENCIAL_TRANSPORTADORA",
          F_PesquisaGlobal5->Open(kSqlPesquisaTransportadora, 2, 1, 1, pgWordSearch));
}

void TF_NotasFiscaisDetalhe::b_IndiceClick(TObject* /*Sender*/) {
  Focaliza(DBEditIndice);
  Escolhe(DBEditIndice, "CODIGO_INDICE", F_PesquisaGlobal5->Open(kSqlPesquisaIndice, 2, 1, 1, pgWordSearch));
}

void TF_NotasFiscaisDetalhe::b_PdvClick(TObject* /*Sender*/) {
  Focaliza(DBEditPdv);
  // The search is limited to the note's company, the same limit DBEditPdvExit applies when it
  // looks the chosen code up again.
  Escolhe(DBEditPdv, "CODIGO_PDV",
          F_PesquisaGlobal5->Open(kSqlPesquisaPdv, 1, 2, 1, pgWordSearch, "",
                                  {{"CODIGO_EMPRESA", Nota().FieldByName("CODIGO_EMPRESA").AsVariant()}}));
}

void TF_NotasFiscaisDetalhe::DBEditCategoriaExit(TObject* /*Sender*/) {
  data::Query& nota = Nota();
  const Variant descricao = BuscaValor("korva_ven.categoria_pedido", "descricao", "sequencial_categoria_pedido", "",
                                       nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").AsVariant());
  // Unlike the carrier and currency handlers this one does not return on an equal description,
  // because the category's flags still have to be applied below.
  if (nota.FieldByName("DESCRICAO_CATEGORIA").AsVariant() != descricao) {
    if (!EmEdicao(nota)) nota.Edit();
    nota.FieldByName("DESCRICAO_CATEGORIA").SetValue(descricao);
  }
  // Runs last and on every exit: two categories may share a description and yet differ in their
  // flags.
  validaCategoria();
}

void TF_NotasFiscaisDetalhe::DBEditTransportadoraExit(TObject* /*Sender*/) {
  data::Query& nota = Nota();
  const Variant nome = BuscaValor("korva_ven.transportadora", "razao_social", "sequencial_transportadora", "",
                                  nota.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsVariant());
  // An unchanged name ends here, so tabbing through the edit does not put the note into edit.
  if (nota.FieldByName("RAZAO_SOCIAL_TRANSPORTADORA").AsVariant() == nome) return;
  if (!EmEdicao(nota)) nota.Edit();
  nota.FieldByName("RAZAO_SOCIAL_TRANSPORTADORA").SetValue(nome);
}

void TF_NotasFiscaisDetalhe::DBEditIndiceExit(TObject* /*Sender*/) {
  data::Query& nota = Nota();
  const Variant descricao =
      BuscaValor("korva_fin.indice", "descricao", "codigo_indice", "", nota.FieldByName("CODIGO_INDICE").AsVariant());
  if (nota.FieldByName("DESCRICAO_INDICE").AsVariant() == descricao) return;
  if (!EmEdicao(nota)) nota.Edit();
  nota.FieldByName("DESCRICAO_INDICE").SetValue(descricao);
}

void TF_NotasFiscaisDetalhe::DBEditPdvExit(TObject* /*Sender*/) {
  data::Query& nota = Nota();
  // Removes what was derived from the code but not CODIGO_PDV itself, so a mistyped code stays in
  // the edit for correction.
  const auto limpa = [&] {
    for (const char* campo : {"SEQUENCIAL_PDV", "NOME_PDV"}) {
      if (nota.FieldByName(campo).IsNull()) continue;
      if (!EmEdicao(nota)) nota.Edit();
      nota.FieldByName(campo).Clear();
    }
  };
  // A blank code is accepted without a message; it just takes the derived fields with it.
  if (Vazio(nota.FieldByName("CODIGO_PDV"))) {
    limpa();
    return;
  }
  data::Query pdv;
  pdv.SQL.SetText(kSqlPdvDaEmpresa);
  pdv.ParamByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").AsVariant());
  pdv.ParamByName("CODIGO_PDV").SetValue(nota.FieldByName("CODIGO_PDV").AsVariant());
  pdv.Open();
  if (pdv.IsEmpty()) {
    // Cleared before the message and the abort, so an unknown code is not left beside the key and
    // name of the previous equipment.
    limpa();
    MessageDlg("ATENÇÃO: Equipamento ECF não cadastro. Por favor verifique!", mtWarning, {mbOK});
    Focaliza(DBEditPdv);
    // Abort raises the silent exception: the clerk sees just the warning above, and nothing after
    // this point runs, neither the writes below nor the rest of a calling Escolhe.
    Abort();
  }
  if (!EmEdicao(nota)) nota.Edit();
  nota.FieldByName("SEQUENCIAL_PDV").SetValue(pdv.FieldByName("SEQUENCIAL_PDV").AsVariant());
  nota.FieldByName("NOME_PDV").SetValue(pdv.FieldByName("NOME_PDV").AsVariant());
}

// --- referenced note ---

void TF_NotasFiscaisDetalhe::PreencheNotaReferenciada(data::Query& referenciada) {
  // Shared by the typed number and the search dialog. The query must stand on a row; both callers
  // test IsEmpty before calling.
  data::Query& nota = Nota();
  if (!EmEdicao(nota)) nota.Edit();
  nota.FieldByName("ESPECIE_REFERENCIADA").SetValue(referenciada.FieldByName("ESPECIE").AsVariant());
  nota.FieldByName("SERIE_REFERENCIADA").SetValue(referenciada.FieldByName("SERIE").AsVariant());
  nota.FieldByName("NUMERO_NOTA_REFERENCIADA").SetValue(referenciada.FieldByName("NOTA_SAIDA").AsVariant());
  nota.FieldByName("ID_NOTA_FISCAL_REFERENCIA").SetValue(referenciada.FieldByName("ID_NOTA_FISCAL").AsVariant());
  nota.FieldByName("DATA_EMISSAO_REFERENCIADA").SetValue(referenciada.FieldByName("DATA_EMISSAO").AsVariant());
}

void TF_NotasFiscaisDetalhe::DBEditNumeroReferenciadaExit(TObject* /*Sender*/) {
  data::Query& nota = Nota();
  // Without a number the link to the other note goes, while species and series stay ready for the
  // next number.
  if (Vazio(nota.FieldByName("NUMERO_NOTA_REFERENCIADA"))) {
    for (const char* campo : {"ID_NOTA_FISCAL_REFERENCIA", "DATA_EMISSAO_REFERENCIADA"}) {
      if (nota.FieldByName(campo).IsNull()) continue;
      if (!EmEdicao(nota)) nota.Edit();
      nota.FieldByName(campo).Clear();
    }
    return;
  }
  // All three parts are needed for the search, so an incomplete key ends quietly instead of
  // reporting a note that was not found.
  if (Vazio(nota.FieldByName("ESPECIE_REFERENCIADA")) || Vazio(nota.FieldByName("SERIE_REFERENCIADA"))) return;

  // Number and series are compared as numbers: a text that is none stops here with the
  // conversion's error.
  const double numero = StrToFloat(nota.FieldByName("NUMERO_NOTA_REFERENCIADA").AsString());
  // Converted like the number, so a series typed as "001" is searched as 1.
  const double serie = StrToFloat(nota.FieldByName("SERIE_REFERENCIADA").AsString());
  data::Query referenciada;
  referenciada.SQL.SetText(kSqlNotaReferenciadaPorNumero);
  referenciada.ParamByName("NOTA_SAIDA").SetAsFloat(numero);
  referenciada.ParamByName("SERIE").SetAsFloat(serie);
  referenciada.ParamByName("ESPECIE").SetValue(nota.FieldByName("ESPECIE_REFERENCIADA").AsVariant());
  referenciada.ParamByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").AsVariant());
  referenciada.Open();
  if (referenciada.IsEmpty()) {
    MessageDlg("Nota de Referência não encontrada!", mtInformation, {mbOK});
    Focaliza(DBEditNumeroReferenciada);
    return;
  }
  PreencheNotaReferenciada(referenciada);
}

void TF_NotasFiscaisDetalhe::b_NotaReferenciadaClick(TObject* /*Sender*/) {
  TF_PesquisaGlobal5& pesquisa = *F_PesquisaGlobal5;
  // The dialog is shared with the other lookups, so its measures are copied here when the object
  // is built and put back by its destructor, on the early returns and on an exception as well.
  struct Tamanho {
    // Must stay the first member: members are initialised in declaration order, and the ones below
    // read their values through it.
    TF_PesquisaGlobal5& dialogo;
    int altura = dialogo.Height;
    int largura = dialogo.Width;
    int campo = dialogo.Word_Search->Width;
    TPosition posicao = dialogo.Position;
    ~Tamanho() {
      dialogo.Height = altura;
      dialogo.Width = largura;
      dialogo.Word_Search->Width = campo;
      dialogo.Position = posicao;
    }
  } tamanho{pesquisa};

  // Emptied first so that the list holds just this client, not what an earlier search put there.
  // Both calls must come before Open, whose SQL reads the list.
  LimpaClausulaIn(kClausulaCnpj);
  InsereClausulaIn(kClausulaCnpj, Variant(Nota().FieldByName("CGC_CLIENTE").AsString()));

  pesquisa.Position = poScreenCenter;
  pesquisa.Width = kLarguraPesquisaNota;
  pesquisa.Height = kAlturaPesquisaNota;
  pesquisa.Word_Search->Width = kLarguraCampoPesquisaNota;
  const Variant id = pesquisa.Open(kSqlPesquisaNotaReferenciada, 8, 3, 2, pgWordSearch);
  if (id.IsNull()) return;

  // The dialog gives back just the id, so the remaining fields are read by that key before they
  // are copied to the note.
  data::Query referenciada;
  referenciada.SQL.SetText(kSqlNotaReferenciadaPorId);
  referenciada.ParamByName("ID_NOTA_FISCAL").SetValue(id);
  referenciada.Open();
  // The row was listed a moment ago, so its absence is shown as an error and not as information,
  // as it is for a typed number.
  if (referenciada.IsEmpty()) {
    MessageDlg("Erro ao buscar dados da nota", mtError, {mbOK});
    Focaliza(DBEditNumeroReferenciada);
    return;
  }
  PreencheNotaReferenciada(referenciada);
}

}  // namespace korva::notes

/*
 * Builds the editing window for one item of a livestock return note and keeps the columns derived
 * from typed values in step. Leaving an edit runs its exit handler, which recalculates the total
 * or looks up the description of the code and writes it into the row given by item(). A search
 * button puts the chosen code in the row and then calls that same exit handler, so typed and
 * picked codes take one path. The CFOP handlers also depend on Q_UF, which they reopen for the
 * note at hand before reading it.
 */
#include "notes/itens/f_notas_fiscais_gado_itens_detalhe.h"

#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global5.h"
#include "notes/detalhe/f_notas_fiscais_detalhe.h"
#include "notes/itens/controles_dados_item.h"
#include "notes/itens/regras_tributacao_item.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::notes {

namespace {

// The alias is the name under which both CFOP handlers read the column, so query and handlers must
// change together.
constexpr const char* kSqlUF =
    "SELECT uf uf_cliente_fornecedor FROM korva_mat.nota_saida n WHERE n.sequencial_nota_saida = :sequencial_nota_saida";

// Enabled, ReadOnly and colour move together: the constructor leaves quantity and unit value
// read-only, so enabling them alone would give edits that take the focus but no typing.
void Habilita(TDBEdit* edit, bool habilitado) {
  edit->Enabled = habilitado;
  edit->ReadOnly = !habilitado;
  edit->Color = habilitado ? clWindow : clMenu;
}

}  // namespace

KORVA_REGISTER_FORM_ON(TF_NotasFiscaisGadoItensDetalhe, TF_NotasFiscaisDetalhe);

// The detail is kept by reference and its data source by pointer in the bound controls, so the
// detail must outlive this form.
TF_NotasFiscaisGadoItensDetalhe::TF_NotasFiscaisGadoItensDetalhe(TComponent* owner, TF_NotasFiscaisDetalhe& detalhe)
    : TF_DetailGrid5(owner), detalhe_(detalhe) {
  Caption = "Detalhes Item";
  B_Novo->Visible = false;
  data::DataSource* fonte = &detalhe_.DS_Item_Gado;
  // The two helpers fix the owner and the data source, so that the calls below differ only in
  // control name, column and caption.
  const auto campo = [this, fonte](const std::string& name, const std::string& field, const std::string& caption) {
    return CampoRotulado(*this, *fonte, name, field, caption);
  };
  const auto texto = [this, fonte](const std::string& name, const std::string& field) {
    return TextoDeDados(*this, *fonte, name, field);
  };
  Add<TLabel>("LabelNotaEntrada")->Caption = "Nota Entrada";
  DBTextNotaEntrada = texto("DBTextNotaEntrada", "NOTA_ENTRADA");
  DBEdit8 = campo("DBEdit8", "DESCRICAO", "Descrição");
  DBEdit11 = campo("DBEdit11", "CODIGO_UNIDADE_MEDIDA", "Unidade");
  b_unidade = Add<TSpeedButton>("b_unidade");
  DBTextUnidade = texto("DBTextUnidade", "UNIDADE_MEDIDA");
  DBEdit2 = campo("DBEdit2", "CODIGO_NATUREZA_OPERACAO", "Natureza Operação");
  SpeedButton1 = Add<TSpeedButton>("SpeedButton1");
  DBTextNatureza = texto("DBTextNatureza", "DESCRICAO_NATUREZA_OPERACAO");
  DBEdit25 = campo("DBEdit25", "SITUACAO_TRIBUTARIA_ICMS", "Situação Tributária ICMS");
  b_situacao_ICMS = Add<TSpeedButton>("b_situacao_ICMS");
  DBTextSituacaoICMS = texto("DBTextSituacaoICMS", "DESCRICAO_SITUACAO_ICMS");
  DBEdit1 = campo("DBEdit1", "SITUACAO_TRIBUTARIA_IPI", "Situação Tributária IPI");
  b_situacao_IPI = Add<TSpeedButton>("b_situacao_IPI");
  DBTextSituacaoIPI = texto("DBTextSituacaoIPI", "DESCRICAO_SITUACAO_IPI");
  DBEdit5 = campo("DBEdit5", "QUANTIDADE", "Quantidade");
  DBEdit3 = campo("DBEdit3", "VALOR_UNITARIO", "Valor Unitário");
  Add<TLabel>("LabelValorTotal")->Caption = "Valor Total";
  DBTextValorTotal = texto("DBTextValorTotal", "VALOR_TOTAL");
  // Quantity and unit value are read-only until the opening finds the user's right.
  DBEdit5->ReadOnly = true;
  DBEdit5->Color = clMenu;
  DBEdit3->ReadOnly = true;
  DBEdit3->Color = clMenu;

  // Only the name and text are set here; the parameter is bound and the query opened by ReabreUF
  // at each use.
  Q_UF.Name = "Q_UF";
  Q_UF.SQL.SetText(kSqlUF);

  // The exit handlers ignore their sender, which is why the search buttons can call them directly.
  DBEdit5->OnExit = [this](TObject* s) { DBEdit5Exit(s); };
  DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
  b_unidade->OnClick = [this](TObject* s) { b_unidadeClick(s); };
  DBEdit11->OnExit = [this](TObject* s) { DBEdit11Exit(s); };
  b_situacao_ICMS->OnClick = [this](TObject* s) { b_situacao_ICMSClick(s); };
  DBEdit25->OnExit = [this](TObject* s) { DBEdit25Exit(s); };
  b_situacao_IPI->OnClick = [this](TObject* s) { b_situacao_IPIClick(s); };
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  // F3 searches in the unit and tax-situation edits (the CFOP edit has no key of its own).
  DBEdit11->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_unidade->Click();
  };
  DBEdit25->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_situacao_ICMS->Click();
  };
  DBEdit1->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) b_situacao_IPI->Click();
  };
  FirstTabField = DBEdit8;
}

// Falls back to the detail's own query while no MainTable has been handed over, so callers never
// meet a null table. The method is const yet gives a writable query, because the row belongs to
// the detail.
data::Query& TF_NotasFiscaisGadoItensDetalhe::item() const {
  return MainTable != nullptr ? *MainTable : detalhe_.Q_Item_Gado;
}

// The tax-situation and CFOP exits ask this first: the user can also tab through the edits while
// the row is only being browsed, and a description must not be written then.
bool TF_NotasFiscaisGadoItensDetalhe::Editando() const {
  const data::DataSetState estado = item().State();
  return estado == data::dsEdit || estado == data::dsInsert;
}

// The right is asked at each showing, after the base has done its own opening, and replaces the
// locked state left by the constructor or by an earlier showing.
void TF_NotasFiscaisGadoItensDetalhe::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  const bool autorizado = detalhe_.Usuario_Autorizado_Alterar_Notas();
  Habilita(DBEdit5, autorizado);
  Habilita(DBEdit3, autorizado);
}

// The total is shown in a text control and cannot be typed, so both factors call this when they
// are left. A quantity of 3 at 150.25 gives 450.75.
void TF_NotasFiscaisGadoItensDetalhe::Total() {
  data::Query& q = item();
  q.FieldByName("VALOR_TOTAL").SetAsFloat(q.FieldByName("QUANTIDADE").AsFloat() *
                                          q.FieldByName("VALOR_UNITARIO").AsFloat());
}

void TF_NotasFiscaisGadoItensDetalhe::DBEdit5Exit(TObject* /*Sender*/) { Total(); }
void TF_NotasFiscaisGadoItensDetalhe::DBEdit3Exit(TObject* /*Sender*/) { Total(); }

void TF_NotasFiscaisGadoItensDetalhe::b_unidadeClick(TObject* /*Sender*/) {
  const Variant codigo = F_PesquisaGlobal5->Open(
      "select descricao \"Descrição\", codigo_unidade_medida \"Código\" from korva_mat.unidade_medida ", 2, 2, 1,
      pgSingle);
  // A null result means nothing was chosen, and the row keeps its former code and description. The
  // other searches follow the same rule.
  if (codigo.IsNull()) return;
  item().FieldByName("CODIGO_UNIDADE_MEDIDA").SetAsVariant(codigo);
  // Writing the field from code does not fire the edit's OnExit, so the handler is called here;
  // without it the old description would stay beside the new code.
  DBEdit11Exit(b_unidade);
}

// Refuses nothing: when the lookup gives null the description is emptied, so that it never
// describes a previous code.
void TF_NotasFiscaisGadoItensDetalhe::DBEdit11Exit(TObject* /*Sender*/) {
  data::Query& q = item();
  const Variant descricao = BuscaValor("korva_mat.Unidade_Medida", "descricao", "codigo_unidade_medida", "",
                                       q.FieldByName("CODIGO_UNIDADE_MEDIDA").Value());
  q.FieldByName("UNIDADE_MEDIDA").SetAsString(descricao.IsNull() ? std::string() : descricao.AsString());
}

void TF_NotasFiscaisGadoItensDetalhe::b_situacao_ICMSClick(TObject* /*Sender*/) {
  const Variant codigo = F_PesquisaGlobal5->Open(
      "select /*PRG# 6752*/ descricao \"Descrição\", codigo_situacao_tributaria \"Situação Tributária\" "
      "from korva_fis.situacao_tributaria",
      2, 2, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  // The code is handled as text, because situation codes such as "002" have leading zeros that a
  // number would lose.
  item().FieldByName("SITUACAO_TRIBUTARIA_ICMS").SetAsString(codigo.AsString());
  DBEdit25Exit(b_situacao_ICMS);
}

// Replaces the ICMS description with the one of the current code, or with an empty text when the
// lookup gives null.
void TF_NotasFiscaisGadoItensDetalhe::DBEdit25Exit(TObject* /*Sender*/) {
  if (!Editando()) return;
  data::Query& q = item();
  const Variant descricao = BuscaValor("korva_fis.Situacao_Tributaria", "Descricao", "Codigo_Situacao_Tributaria", "",
                                       q.FieldByName("SITUACAO_TRIBUTARIA_ICMS").Value());
  q.FieldByName("DESCRICAO_SITUACAO_ICMS").SetAsString(descricao.IsNull() ? std::string() : descricao.AsString());
}

// Works as the ICMS search does, but over the IPI table and with the list sorted by code.
void TF_NotasFiscaisGadoItensDetalhe::b_situacao_IPIClick(TObject* /*Sender*/) {
  const Variant codigo = F_PesquisaGlobal5->Open(
      "select descricao \"Descrição\", codigo_situacao_ipi \"Código Situação Tributária\" "
      "from korva_fis.situacao_tributaria_ipi order by codigo_situacao_ipi",
      2, 2, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  item().FieldByName("SITUACAO_TRIBUTARIA_IPI").SetAsString(codigo.AsString());
  DBEdit1Exit(b_situacao_IPI);
}

void TF_NotasFiscaisGadoItensDetalhe::DBEdit1Exit(TObject* /*Sender*/) {
  if (!Editando()) return;
  data::Query& q = item();
  const Variant descricao = BuscaValor("korva_fis.Situacao_Tributaria_IPI", "Descricao", "Codigo_Situacao_IPI", "",
                                       q.FieldByName("SITUACAO_TRIBUTARIA_IPI").Value());
  q.FieldByName("DESCRICAO_SITUACAO_IPI").SetAsString(descricao.IsNull() ? std::string() : descricao.AsString());
}

// The query is closed before its parameter changes, since an open one would keep showing the UF of
// the note it was opened for.
void TF_NotasFiscaisGadoItensDetalhe::ReabreUF(const Variant& sequencialNotaSaida) {
  Q_UF.Close();
  Q_UF.ParamByName("sequencial_nota_saida").SetValue(sequencialNotaSaida);
  Q_UF.Open();
}

// Offers the output natures, narrowed to those that fit the two states when the detail's
// valida_cfop is 1. The edit takes the focus first, so the user is back on the CFOP whether or not
// a code is chosen.
void TF_NotasFiscaisGadoItensDetalhe::SpeedButton1Click(TObject* /*Sender*/) {
  if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
  ReabreUF(item().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  const std::string ufEmpresa = detalhe_.MainTable->FieldByName("UF_EMPRESA").AsString();
  const std::string uf = Q_UF.FieldByName("UF_CLIENTE_FORNECEDOR").AsString();
  std::string filtro;
  std::string titulo = "\"Nome\"";
  if (detalhe_.valida_cfop == 1) {
    // The equal-state test comes first. With the company in "SP", a note for "SP" gives "DE", one
    // for "EX" gives "EI" and one for "MG" gives "FE".
    const char* tipo = ufEmpresa == uf ? "DE" : uf == "EX" ? "EI" : "FE";
    filtro = std::string(" AND TIPO_NATUREZA = '") + tipo + "'";
    if (ufEmpresa != uf) titulo = "\"Descrição\"";
  }
  // Only fixed literals are joined into the text; the UF values choose among them but never enter
  // the SQL.
  const Variant codigo = F_PesquisaGlobal5->Open(
      "SELECT /*PRG# 6754*/ NOME " + titulo +
          ", CODIGO_NATUREZA_OPERACAO \"Código\" FROM korva_mat.NATUREZA_OPERACAO WHERE OPERACAO = 'S'" + filtro +
          " ORDER BY NOME",
      2, 1, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  item().FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsVariant(codigo);
  // A picked code passes through the same existence and state checks as a typed one.
  DBEdit2Exit(SpeedButton1);
}

void TF_NotasFiscaisGadoItensDetalhe::RecusaNatureza(const std::string& mensagem) {
  MessageDlg(mensagem, mtError, {mbOK});
  // The focus must move before Abort, which raises a silent exception and lets nothing after it
  // run.
  if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
  Abort();
}

// Checks the typed CFOP and fills in its name. An empty edit is let through without a check, so
// the user is not held in it.
void TF_NotasFiscaisGadoItensDetalhe::DBEdit2Exit(TObject* /*Sender*/) {
  if (!Editando() || DBEdit2->Text().empty()) return;
  data::Query& q = item();
  ReabreUF(detalhe_.MainTable->FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  // One lookup brings both columns. The filter on 'S' makes a code that exists only for another
  // operation count as nonexistent.
  std::unique_ptr<data::Params> natureza =
      BuscaRegistro("korva_mat.natureza_operacao", "TIPO_NATUREZA, NOME", "codigo_natureza_operacao",
                    "OPERACAO = 'S'", q.FieldByName("CODIGO_NATUREZA_OPERACAO").Value());
  // RecusaNatureza does not return, and the next line relies on that when it dereferences
  // natureza.
  if (!natureza) RecusaNatureza("Natureza de Operação inexistente !");
  const std::string tipo = natureza->ParamByName("TIPO_NATUREZA").AsString();
  if (detalhe_.valida_cfop == 1) {
    // The rule answers with the text of its refusal; an empty text means the nature suits the two
    // states.
    const std::string recusa = RecusaNaturezaPorEstado(detalhe_.MainTable->FieldByName("UF_EMPRESA").AsString(),
                                                       Q_UF.FieldByName("UF_CLIENTE_FORNECEDOR").AsString(), tipo);
    if (!recusa.empty()) RecusaNatureza(recusa);
  }
  // Written last, so a refused code leaves the former description in place.
  q.FieldByName("DESCRICAO_NATUREZA_OPERACAO").SetAsString(natureza->ParamByName("NOME").AsString());
}

}  // namespace korva::notes

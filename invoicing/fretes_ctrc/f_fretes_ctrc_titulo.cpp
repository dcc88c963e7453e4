// The title dialog of the freight bills: defaults, the cargo nature's fixed values, the groups
// that apply, the searches and checks of cost objects, collection kinds and accounts, and the
// results handed to the freight-bill list.
#include "invoicing/fretes_ctrc/f_fretes_ctrc_titulo.h"

#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global2.h"
#include "invoicing/fretes_ctrc/f_fretes_ctrc.h"
#include "platform/ui/form_classes.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

// Gathers cost objects, accounts, collection kind, due dates and notes for a payable and a
// receivable title, and writes them into members of the freight-bill list. FormShow loads the
// company's defaults, lets the cargo nature replace and lock some, then runs the field exits so
// labels and cost objects follow the codes, and arranges the panels last. A search writes the
// picked code and calls the same exit as typing, so both routes pass one check. Both account
// fields share Q_ContaContabil, which holds the row of whichever was checked last. The list's two
// due dates are input on show and output on OK.
TF_Fretes_CTRC_Titulo* F_Fretes_CTRC_Titulo = nullptr;

namespace {

constexpr const char* kSqlParametroReceber = R"(
SELECT OBJETO_CUSTO_RECEBER_FRETE, ESPECIE_COBRANCA_FRETE, EMPENHO_RECEBER_DE_FRETE, EMPENHO_RECEBER_FE_FRETE,
       EMPENHO_FRETE
  FROM KORVA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// The states are outer-joined, so a party whose UF has no ESTADO row still yields the bill, with a
// null region. The parties are inner-joined: a bill lacking sender or recipient returns no row.
constexpr const char* kSqlFreteCTRC = R"(
SELECT ER.CODIGO_REGIAO_UF REGIAO_REMETENTE, ED.CODIGO_REGIAO_UF REGIAO_DESTINATARIO
  FROM KORVA_PEC.FRETE_CTRC F, KORVA_VEN.ENTIDADE R, KORVA_VEN.ENTIDADE D, KORVA_MAT.ESTADO ER, KORVA_MAT.ESTADO ED
 WHERE F.ID_FRETE_CTRC = :ID_FRETE_CTRC
   AND R.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE
   AND D.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO
   AND ER.UF(+) = R.UF
   AND ED.UF(+) = D.UF)";

constexpr const char* kSqlNaturezaCarga = R"(
SELECT INCLUI_TITULO_PAGAR, CODIGO_EMPENHO_PAGAR, CODIGO_EMPENHO_RECEBER, OBJETO_CUSTO_PAGAR, OBJETO_CUSTO_RECEBER
  FROM KORVA_PEC.NATUREZA_CARGA
 WHERE ID_NATUREZA_CARGA = :ID_NATUREZA_CARGA)";

// The accounting account of an account code in the company or in the company it is a branch of.
constexpr const char* kSqlContaContabil = R"(
SELECT E.CODIGO_EMPENHO, NVL(C.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,
       (SELECT COUNT(*) FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O
         WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,
       CASE WHEN (SELECT COUNT(*) FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O
                   WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) = 1
            THEN (SELECT MAX(O.CODIGO_OBJETO_CUSTO) FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O
                   WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) END CODIGO_OBJETO_CUSTO,
       C.CODIGO_CONTA_CONTABIL, C.CONTA,
       (SELECT OC.DESCRICAO FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O, KORVA_GER.OBJETO_CUSTO OC
         WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL
           AND OC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO
           AND ROWNUM = 1) DESCRICAO
  FROM KORVA_GER.EMPENHO E, KORVA_FIS.CONTA_CONTABIL C
 WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO
   AND C.CONTA = E.CODIGO_EMPENHO
   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)))";

constexpr const char* kSqlPesquisaObjetoCusto = R"(
SELECT CODIGO_OBJETO_CUSTO "Código", DESCRICAO "Descrição" FROM KORVA_GER.OBJETO_CUSTO WHERE ATIVO = 1 ORDER BY 2)";

// Offers just the active cost objects linked to one accounting account. PesquisaObjetoCusto uses
// it when that account has more than one link.
constexpr const char* kSqlPesquisaObjetoCustoConta = R"(
SELECT OC.CODIGO_OBJETO_CUSTO "Código", OC.DESCRICAO "Descrição"
  FROM KORVA_GER.OBJETO_CUSTO OC, KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O
 WHERE OC.ATIVO = 1
   AND O.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO
   AND O.CODIGO_CONTA_CONTABIL = :CONTA_CONTABIL
 ORDER BY 2)";

constexpr const char* kSqlPesquisaEspecieCobranca = R"(
SELECT ID_ESPECIE_COBRANCA "Código", DESCRICAO "Descrição" FROM KORVA_FIN.ESPECIE_COBRANCA ORDER BY 2)";

// The description is the first column here and the code the second, the reverse of the cost object
// searches. ORDER BY 2 therefore sorts by code, and the numbers passed to Open are 2, 1 instead of
// 1, 2; changing the column order means changing both.
constexpr const char* kSqlPesquisaEmpenho = R"(
SELECT E.DESCRICAO "Descrição", E.CODIGO_EMPENHO "Código"
  FROM KORVA_GER.EMPENHO E, KORVA_GER.GRUPO_EMPENHO G
 WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO
   AND G.TIPO IN ('R', 'I')
   AND E.ATIVO = 1
   AND E.TIPO_EMPENHO_FINANCEIRO = 1
 ORDER BY 2)";

// Adds to the plain account search the condition that the account exists in the chart of the
// company, or of the company it is a branch of, and has no child accounts. EMPRESA occurs twice
// but is supplied once, by name. EmpenhoExit applies the same chart condition to typed codes.
constexpr const char* kSqlPesquisaEmpenhoUnificado = R"(
SELECT E.DESCRICAO "Descrição", E.CODIGO_EMPENHO "Código"
  FROM KORVA_GER.EMPENHO E, KORVA_GER.GRUPO_EMPENHO G
 WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO
   AND G.TIPO IN ('R', 'I')
   AND E.ATIVO = 1
   AND E.TIPO_EMPENHO_FINANCEIRO = 1
   AND E.CODIGO_EMPENHO IN (SELECT C.CONTA FROM KORVA_FIS.CONTA_CONTABIL C
                             WHERE (C.CODIGO_EMPRESA = :EMPRESA
                                    OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F
                                                             WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))
                               AND KORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0)
 ORDER BY 2)";

// The account's state in the unified chart: the account with its childless accounting account.
constexpr const char* kSqlEstadoContaUnificada = R"(
SELECT E.ATIVO, E.TIPO_EMPENHO_FINANCEIRO
  FROM KORVA_GER.EMPENHO E, KORVA_FIS.CONTA_CONTABIL C
 WHERE E.CODIGO_EMPENHO = :CODIGO
   AND C.CONTA = E.CODIGO_EMPENHO
   AND (C.CODIGO_EMPRESA = :EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))
   AND KORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0)";

constexpr const char* kSqlEstadoEmpenho = R"(
SELECT ATIVO, TIPO_EMPENHO_FINANCEIRO FROM KORVA_GER.EMPENHO WHERE CODIGO_EMPENHO = :CODIGO)";

void Consulta(data::Query& query, const char* name, const char* sql) {
  query.Name = name;
  query.SQL.SetText(sql);
}

TLabel* Rotulo(TForm& form, TWinControl* parent, const std::string& name, const std::string& caption = "") {
  TLabel* label = form.Add<TLabel>(name, parent);
  label->Caption = caption;
  return label;
}

// Turns a column value into edit text: null or empty gives "", a number is written without
// decimals or separators (1500.0 becomes "1500"), and anything else passes as its string. The
// exits look the code up from this text.
std::string Texto(const Variant& valor) {
  if (valor.IsNullOrEmpty()) return "";
  if (valor.IsNumeric()) return FormatFloat("0", valor.AsDouble());
  return VarToStr(valor);
}

// Field and search button switch together, so a value fixed by the cargo nature cannot be replaced
// through the search either. This lock uses Enabled; verifica_conta_contabil locks the field
// through ReadOnly instead.
void Livre(TEdit* campo, TSpeedButton* botao, bool livre) {
  campo->Enabled = livre;
  campo->Color = livre ? clWindow : clBtnFace;
  botao->Enabled = livre;
}

// The memo's text as typed, without the line break the control ends its last line with.
std::string TextoMemo(const TMemo& memo) {
  // Trailing blank lines go as well: "abc\r\n\r\n" becomes "abc", while breaks inside the text
  // stay. A memo holding nothing but line breaks gives "".
  std::string texto = memo.Text();
  while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r')) texto.pop_back();
  return texto;
}

void Refoca(TWinControl* controle) {
  // The exits also run from FormShow, when the field may be disabled or its panel hidden. The
  // check skips the focus move in that case, and the notice shown before it still stands.
  if (controle->CanFocus()) controle->SetFocus();
}

}  // namespace

// The builder receives the list already typed and passes it as owner, which is what the
// constructor's cast requires.
KORVA_REGISTER_FORM_BUILT(TF_Fretes_CTRC_Titulo, TF_Fretes_CTRC,
                          [](TComponent&, TF_Fretes_CTRC& lista) { return new TF_Fretes_CTRC_Titulo(&lista); });

// The owner must be the freight-bill list: the cast to a reference throws for any other type. The
// dialog keeps the reference and works on the list directly, so the list has to outlive it.
TF_Fretes_CTRC_Titulo::TF_Fretes_CTRC_Titulo(TComponent* owner)
    : TFilter(owner), lista_(dynamic_cast<TF_Fretes_CTRC&>(*owner)) {
  Caption = "Informações para o Título";
  Height = 399;
  Consulta(Q_Parametro_Receber, "Q_Parametro_Receber", kSqlParametroReceber);
  Consulta(Q_FreteCTRC, "Q_FreteCTRC", kSqlFreteCTRC);
  Consulta(Q_NaturezaCarga, "Q_NaturezaCarga", kSqlNaturezaCarga);
  Consulta(Q_ContaContabil, "Q_ContaContabil", kSqlContaContabil);

  // Creates a field's search button and makes F3 in the field click it. The handler captures the
  // button pointer by value because it runs long after this local lambda has gone.
  const auto pesquisa = [this](TWinControl* parent, const char* name, TEdit* campo) {
    TSpeedButton* botao = Add<TSpeedButton>(name, parent);
    campo->OnKeyDown = [botao](TObject*, Word& key, TShiftState) {
      if (key == VK_F3) botao->Click();
    };
    return botao;
  };

  Panel1 = Add<TGroupBox>("Panel1");
  Panel1->Caption = "Título a Pagar";
  Rotulo(*this, Panel1, "Label1", "Objeto de Custo");
  Edit1 = Add<TEdit>("Edit1", Panel1);
  SpeedButton17 = pesquisa(Panel1, "SpeedButton17", Edit1);
  LabelObjetoPagar = Rotulo(*this, Panel1, "LabelObjetoPagar");
  Rotulo(*this, Panel1, "Label2", "Observação");
  Memo1 = Add<TMemo>("Memo1", Panel1);
  Memo1->MaxLength = 1024;
  LabelVencimentoPagar = Rotulo(*this, Panel1, "LabelVencimentoPagar", "Vencimento");
  Vencimento_Pagar = Add<TDateEdit>("Vencimento_Pagar", Panel1);
  Rotulo(*this, Panel1, "Label3", "Conta Contábil");
  Edit5 = Add<TEdit>("Edit5", Panel1);
  SpeedButton4 = pesquisa(Panel1, "SpeedButton4", Edit5);
  LabelEmpenhoPagar = Rotulo(*this, Panel1, "LabelEmpenhoPagar");

  Panel2 = Add<TGroupBox>("Panel2");
  Panel2->Caption = "Título a Receber";
  Rotulo(*this, Panel2, "Label4", "Objeto de Custo");
  Edit2 = Add<TEdit>("Edit2", Panel2);
  SpeedButton1 = pesquisa(Panel2, "SpeedButton1", Edit2);
  LabelObjetoReceber = Rotulo(*this, Panel2, "LabelObjetoReceber");
  Rotulo(*this, Panel2, "Label5", "Espécie Cobrança");
  Edit3 = Add<TEdit>("Edit3", Panel2);
  SpeedButton2 = pesquisa(Panel2, "SpeedButton2", Edit3);
  LabelEspecieCobranca = Rotulo(*this, Panel2, "LabelEspecieCobranca");
  Rotulo(*this, Panel2, "Label6", "Vencimento");
  Vencimento_Receber = Add<TDateEdit>("Vencimento_Receber", Panel2);
  Rotulo(*this, Panel2, "Label7", "Observação");
  Memo2 = Add<TMemo>("Memo2", Panel2);
  Memo2->MaxLength = 1024;
  LabelContaReceber = Rotulo(*this, Panel2, "LabelContaReceber", "Empenho");
  // These are the two captions FormShow switches between according to the account plan; keep them
  // in step with the texts set there.
  LabelContaReceber->OtherCaptions = {"Empenho", "Conta Contábil"};
  Edit4 = Add<TEdit>("Edit4", Panel2);
  SpeedButton3 = pesquisa(Panel2, "SpeedButton3", Edit4);
  LabelEmpenhoReceber = Rotulo(*this, Panel2, "LabelEmpenhoReceber");

  OnShow = [this](TObject* s) { FormShow(s); };
  Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
  Edit2->OnExit = [this](TObject* s) { Edit2Exit(s); };
  Edit3->OnExit = [this](TObject* s) { Edit3Exit(s); };
  Edit4->OnExit = [this](TObject* s) { Edit4Exit(s); };
  Edit5->OnExit = [this](TObject* s) { Edit5Exit(s); };
  Vencimento_Pagar->OnExit = [this](TObject* s) { Vencimento_PagarExit(s); };
  Vencimento_Receber->OnExit = [this](TObject* s) { Vencimento_ReceberExit(s); };
  SpeedButton17->OnClick = [this](TObject* s) { SpeedButton17Click(s); };
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
}

TF_Fretes_CTRC_Titulo::~TF_Fretes_CTRC_Titulo() {
  // The global is cleared only while it still points to this instance, so destroying an older
  // dialog does not wipe the pointer to a newer one.
  if (F_Fretes_CTRC_Titulo == this) F_Fretes_CTRC_Titulo = nullptr;
}

// --- showing ---

bool TF_Fretes_CTRC_Titulo::Fixado(const char* coluna) const {
  // A column counts as fixed when the nature has a row and the column is not null; a stored zero
  // is therefore fixed too. The answer depends on Q_NaturezaCarga having been reopened for the
  // current bill.
  return !Q_NaturezaCarga.IsEmpty() && !Q_NaturezaCarga.FieldByName(coluna).IsNull();
}

// With a parameter account of 200 and 310 in the nature, the field shows 310 and is disabled. With
// null in the nature, 200 stays and the field is editable. Unlocking is explicit because an
// earlier show may have locked the field.
void TF_Fretes_CTRC_Titulo::Fixa(TEdit* campo, TSpeedButton* botao, const char* coluna) {
  const bool fixo = Fixado(coluna);
  if (fixo) campo->SetText(Texto(Q_NaturezaCarga.FieldByName(coluna).Value()));
  Livre(campo, botao, !fixo);
}

void TF_Fretes_CTRC_Titulo::FormShow(TObject* /*Sender*/) {
  // The plan mode has to be known before the exits below run, since EmpenhoExit chooses its query,
  // its messages and the cost object rule by it. A missing setting counts as 0.
  const Variant unificado = ValorConfig("plano_contas_unificado");
  plano_contas_unificado = unificado.IsNullOrEmpty() ? 0 : static_cast<int>(unificado.AsDouble());
  LabelContaReceber->Caption = plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho";

  const Variant empresa(lista_.EmpresaSelecionada());
  const Variant frete = lista_.Q_Fretes.FieldByName("ID_FRETE_CTRC").Value();
  ReabreCom(Q_Parametro_Receber, {{"CODIGO_EMPRESA", empresa}});
  if (!Q_Parametro_Receber.IsEmpty()) {
    const auto parametro = [this](const char* nome) { return Texto(Q_Parametro_Receber.FieldByName(nome).Value()); };
    Edit2->SetText(parametro("OBJETO_CUSTO_RECEBER_FRETE"));
    Edit3->SetText(parametro("ESPECIE_COBRANCA_FRETE"));
    Vencimento_Receber->SetDate(lista_.vencimento_receber);
    Edit5->SetText(parametro("EMPENHO_FRETE"));
    // The sender's region selects the default receivable account: "DE" takes
    // EMPENHO_RECEBER_DE_FRETE, and any other value, a null region included, takes
    // EMPENHO_RECEBER_FE_FRETE. When the bill yields no row, Edit4 is left as it was.
    ReabreCom(Q_FreteCTRC, {{"ID_FRETE_CTRC", frete}});
    if (!Q_FreteCTRC.IsEmpty())
      Edit4->SetText(parametro(Q_FreteCTRC.FieldByName("REGIAO_REMETENTE").AsString() == "DE" ? "EMPENHO_RECEBER_DE_FRETE"
                                                                                              : "EMPENHO_RECEBER_FE_FRETE"));
  }

  // Comes after the parameters so that the nature's values win over the company's defaults, and
  // before the exits, which ask Fixado about this same row.
  ReabreCom(Q_NaturezaCarga, {{"ID_NATUREZA_CARGA", lista_.MainTable->FieldByName("ID_NATUREZA_CARGA").Value()}});
  Fixa(Edit5, SpeedButton4, "CODIGO_EMPENHO_PAGAR");
  Fixa(Edit1, SpeedButton17, "OBJETO_CUSTO_PAGAR");
  Fixa(Edit4, SpeedButton3, "CODIGO_EMPENHO_RECEBER");
  Fixa(Edit2, SpeedButton1, "OBJETO_CUSTO_RECEBER");

  // Cost objects go first and accounts after them: with the unified plan, the exits of Edit4 and
  // Edit5 may replace or empty the cost object and its label. In the opposite order a label could
  // be looked up from a code about to change.
  Edit1Exit(Edit1);
  Edit2Exit(Edit2);
  Edit3Exit(Edit3);
  Edit4Exit(Edit4);
  Edit5Exit(Edit5);

  const Variant gera = ValorConfig("gerar_titulo_frete_ctrc");
  const bool g = !gera.IsNullOrEmpty() && gera.AsDouble() == 1;
  // Active is tested before IsEmpty, so a query the list has not opened counts as having no row.
  const bool c = lista_.Q_Verifica_Coligada.Active() && !lista_.Q_Verifica_Coligada.IsEmpty();
  const bool t = lista_.Q_Terceiros.Active() && !lista_.Q_Terceiros.IsEmpty();
  if (g || c) {
    const bool incluiPagar = !Q_NaturezaCarga.IsEmpty() && Q_NaturezaCarga.FieldByName("INCLUI_TITULO_PAGAR").AsInteger() == 1;
    Panel1->Visible = incluiPagar;
    Height = incluiPagar ? 399 : 242;
    // With title generation off and a row in Q_Verifica_Coligada, the payable panel serves as
    // "Nota de Entrada" without a due date, and 242 replaces the height set just above. Both
    // branches assign the same properties, so a show does not inherit the other branch's layout.
    if (!g) {
      Panel2->Visible = false;
      LabelVencimentoPagar->Visible = false;
      Vencimento_Pagar->Visible = false;
      Panel1->Caption = "Nota de Entrada";
      Height = 242;
    } else {
      Panel2->Visible = true;
      LabelVencimentoPagar->Visible = true;
      Vencimento_Pagar->Visible = true;
      Vencimento_Pagar->SetDate(lista_.vencimento_pagar);
      Panel1->Caption = "Título a Pagar";
    }
  }
  // Placed last because it overrides the layout chosen above: a row in Q_Terceiros leaves just the
  // receivable panel, whatever the settings and the cargo nature say.
  if (t) {
    Panel1->Visible = false;
    Panel2->Visible = true;
    Height = 239;
  }
}

// --- OK and Cancel ---

void TF_Fretes_CTRC_Titulo::B_OKClick(TObject* Sender) {
  // The field being left finishes its exit (codes not found are emptied) before the values go.
  SetActiveControl(nullptr);
  // The fields are copied whether or not their panel is visible, so values loaded into a hidden
  // panel reach the list too. Both due dates come back through these members at a later show.
  lista_.objeto_custo = Edit1->Text();
  lista_.observacao = TextoMemo(*Memo1);
  lista_.vencimento_pagar = Vencimento_Pagar->Date();
  lista_.objeto_custo_receber = Edit2->Text();
  lista_.observacao_receber = TextoMemo(*Memo2);
  lista_.especie_cobranca_receber = Edit3->Text();
  lista_.vencimento_receber = Vencimento_Receber->Date();
  lista_.empenho_receber = Edit4->Text();
  lista_.empenho_pagar = Edit5->Text();
  TFilter::B_OKClick(Sender);
  ModalResult = mrOk;
}

void TF_Fretes_CTRC_Titulo::B_CancelaClick(TObject* Sender) {
  // Nothing is copied to the list here, so its result members keep the values they had before the
  // dialog opened.
  TFilter::B_CancelaClick(Sender);
  SetActiveControl(nullptr);
  ModalResult = mrCancel;
}

// --- exits ---

void TF_Fretes_CTRC_Titulo::ObjetoCustoExit(TEdit* campo, TLabel* rotulo) {
  const std::string codigo = Trim(campo->Text());
  if (codigo.empty()) return;
  const Variant descricao = BuscaValor("korva_ger.objeto_custo", "DESCRICAO", "CODIGO_OBJETO_CUSTO", "", Variant(codigo));
  // An unknown code empties both field and label, so the list does not receive a code that failed
  // the lookup. Trim serves the lookup alone; the field keeps its text as typed.
  if (descricao.IsNull()) campo->SetText("");
  rotulo->Caption = descricao.IsNull() ? "" : VarToStr(descricao);
}

void TF_Fretes_CTRC_Titulo::Edit1Exit(TObject* /*Sender*/) { ObjetoCustoExit(Edit1, LabelObjetoPagar); }
void TF_Fretes_CTRC_Titulo::Edit2Exit(TObject* /*Sender*/) { ObjetoCustoExit(Edit2, LabelObjetoReceber); }

void TF_Fretes_CTRC_Titulo::Edit3Exit(TObject* /*Sender*/) {
  const std::string codigo = Trim(Edit3->Text());
  if (codigo.empty()) return;
  const Variant descricao =
      BuscaValor("korva_fin.especie_cobranca", "DESCRICAO", "ID_ESPECIE_COBRANCA", "", Variant(codigo));
  if (descricao.IsNull()) Edit3->SetText("");
  LabelEspecieCobranca->Caption = descricao.IsNull() ? "" : VarToStr(descricao);
}

// Checks an account code in up to three steps: it must exist, with the unified plan it then
// decides the cost object of its side, and finally its state is reported. An unknown code is
// emptied, whereas an inactive or non-financial one stays in the field with a warning.
void TF_Fretes_CTRC_Titulo::EmpenhoExit(TEdit* campo, TLabel* rotulo, char tipo) {
  const std::string codigo = Trim(campo->Text());
  if (codigo.empty()) return;
  const Variant descricao = BuscaValor("korva_ger.empenho", "DESCRICAO", "CODIGO_EMPENHO", "", Variant(codigo));
  if (descricao.IsNull()) {
    campo->SetText("");
    rotulo->Caption = "";
    return;
  }
  rotulo->Caption = VarToStr(descricao);
  // Converted after the lookup, so empty or unknown codes have already returned.
  const double empenho = StrToFloat(codigo);
  if (plano_contas_unificado == 1) verifica_conta_contabil(tipo, empenho);

  const bool unificado = plano_contas_unificado != 0;
  // The unified query also needs the company, because the account must be a childless one in its
  // chart; the plain query goes by code alone. The parameter list follows the query chosen.
  auto estado = ConsultaSQL(unificado ? kSqlEstadoContaUnificada : kSqlEstadoEmpenho,
                            unificado ? ParametrosSQL{{"CODIGO", Variant(empenho)},
                                                      {"EMPRESA", Variant(lista_.EmpresaSelecionada())}}
                                      : ParametrosSQL{{"CODIGO", Variant(empenho)}});
  // No row counts as inactive and as non-financial. An account that exists but has child accounts
  // in the unified chart therefore brings up both warnings, one after the other.
  const bool ativo = !estado->IsEmpty() && estado->FieldByName("ATIVO").AsInteger() != 0;
  const bool financeiro = !estado->IsEmpty() && estado->FieldByName("TIPO_EMPENHO_FINANCEIRO").AsInteger() != 0;
  if (!ativo) {
    MessageDlg(unificado ? "Conta Contábil Desativada!!" : "Empenho Desativado!!", mtWarning, {mbOK});
    Refoca(campo);
  }
  if (!financeiro) {
    MessageDlg(unificado ? "Conta Contábil não ativada para Financeiro!!" : "Empenho não ativado para Financeiro!!",
               mtWarning, {mbOK});
    Refoca(campo);
  }
}

void TF_Fretes_CTRC_Titulo::Edit4Exit(TObject* /*Sender*/) { EmpenhoExit(Edit4, LabelEmpenhoReceber, 'R'); }
void TF_Fretes_CTRC_Titulo::Edit5Exit(TObject* /*Sender*/) { EmpenhoExit(Edit5, LabelEmpenhoPagar, 'P'); }

namespace {

// A due date before today is refused with a notice; the dialog is not blocked.
void ConfereVencimento(TDateEdit* data) {
  // Trunc drops the time of day so that today is accepted: if DataServidor gives 45000.6, the
  // limit is 45000, so 45000 passes and 44999 is refused. A date of 0, an empty field, passes
  // without notice. The refused date remains in the field.
  const TDateTime hoje = static_cast<double>(Trunc(DataServidor()));
  if (data->Date() != 0 && data->Date() < hoje) {
    MessageDlg("Data Inválida para o Vencimento", mtInformation, {mbOK});
    Refoca(data);
  }
}

}  // namespace

void TF_Fretes_CTRC_Titulo::Vencimento_PagarExit(TObject* /*Sender*/) { ConfereVencimento(Vencimento_Pagar); }
void TF_Fretes_CTRC_Titulo::Vencimento_ReceberExit(TObject* /*Sender*/) { ConfereVencimento(Vencimento_Receber); }

// --- accounting account and cost object ---

void TF_Fretes_CTRC_Titulo::verifica_conta_contabil(char tipo, double codigo_empenho) {
  // Reopened before the early return below, since PesquisaObjetoCusto reads this row straight
  // after the call. 'P' selects the payable controls; any other letter selects the receivable
  // ones.
  ReabreCom(Q_ContaContabil, {{"CODIGO_EMPENHO", Variant(codigo_empenho)},
                              {"CODIGO_EMPRESA", Variant(lista_.EmpresaSelecionada())}});
  const bool pagar = tipo == 'P';
  TEdit* campo = pagar ? Edit1 : Edit2;
  TSpeedButton* botao = pagar ? SpeedButton17 : SpeedButton1;
  TLabel* rotulo = pagar ? LabelObjetoPagar : LabelObjetoReceber;
  // A cost object fixed by the cargo nature takes precedence over whatever the account says.
  if (Fixado(pagar ? "OBJETO_CUSTO_PAGAR" : "OBJETO_CUSTO_RECEBER")) return;
  const int centro = Q_ContaContabil.IsEmpty() ? 0 : Q_ContaContabil.FieldByName("POSSUI_CENTRO_CUSTO").AsInteger();
  const int objetos = Q_ContaContabil.IsEmpty() ? 0 : Q_ContaContabil.FieldByName("POSSUI_OBJETO_CUSTO").AsInteger();
  // POSSUI_CENTRO_CUSTO and the number of linked cost objects decide together. With 1 and 1, the
  // sole object is filled in and locked. With 1 and 3, or 1 and 0, the field opens and keeps its
  // code. With 0, or no account row, it is emptied and locked.
  if (centro == 1 && objetos == 1) {
    campo->SetText(Texto(Q_ContaContabil.FieldByName("CODIGO_OBJETO_CUSTO").Value()));
    rotulo->Caption = Q_ContaContabil.FieldByName("DESCRICAO").AsString();
    campo->ReadOnly = true;
    botao->Enabled = false;
  } else if (centro != 0) {
    campo->ReadOnly = false;
    botao->Enabled = true;
  } else {
    // Also removes a default that FormShow took from the company's parameters, because this
    // account takes no cost object.
    campo->SetText("");
    rotulo->Caption = "";
    campo->ReadOnly = true;
    botao->Enabled = false;
  }
}

// --- searches ---

void TF_Fretes_CTRC_Titulo::PesquisaObjetoCusto(char tipo) {
  if (F_PesquisaGlobal2 == nullptr) throw Exception("Pesquisa não disponível.");
  const bool pagar = tipo == 'P';
  TEdit* campo = pagar ? Edit1 : Edit2;
  // A speed button takes no focus of its own. Moving it to the cost object lets an account field
  // being left run its exit, so that the account text read below has been checked.
  Refoca(campo);
  bool daConta = false;
  if (plano_contas_unificado == 1) {
    // The query is refreshed for this side because the other account may have been checked last:
    // after FormShow, for example, Edit5's exit has run after Edit4's.
    verifica_conta_contabil(tipo, StrToFloat(Trim((pagar ? Edit5 : Edit4)->Text())));
    // The search is narrowed from two linked objects upwards. A single one has already been filled
    // in and locked, and with none the account sets no limit, so the general list of active
    // objects is offered.
    daConta = !Q_ContaContabil.IsEmpty() && Q_ContaContabil.FieldByName("POSSUI_OBJETO_CUSTO").AsInteger() > 1;
  }
  const Variant escolhido =
      daConta ? F_PesquisaGlobal2->Open(kSqlPesquisaObjetoCustoConta,
                                        {{"CONTA_CONTABIL", Q_ContaContabil.FieldByName("CODIGO_CONTA_CONTABIL").Value()}},
                                        1, 2, 1, pgWordSearch)
              : F_PesquisaGlobal2->Open(kSqlPesquisaObjetoCusto, 1, 2, 1, pgWordSearch);
  // A null result means nothing was picked; the field and its label stay as they are.
  if (escolhido.IsNull()) return;
  campo->SetText(Texto(escolhido));
  // The label is refreshed by an explicit call, because the focus has not left the field.
  ObjetoCustoExit(campo, pagar ? LabelObjetoPagar : LabelObjetoReceber);
}

void TF_Fretes_CTRC_Titulo::PesquisaEmpenho(TEdit* campo) {
  if (F_PesquisaGlobal2 == nullptr) throw Exception("Pesquisa não disponível.");
  Refoca(campo);
  const Variant escolhido =
      plano_contas_unificado == 1
          ? F_PesquisaGlobal2->Open(kSqlPesquisaEmpenhoUnificado, {{"EMPRESA", Variant(lista_.EmpresaSelecionada())}},
                                    2, 1, 1, pgWordSearch)
          : F_PesquisaGlobal2->Open(kSqlPesquisaEmpenho, 2, 1, 1, pgWordSearch);
  if (escolhido.IsNull()) return;
  campo->SetText(Texto(escolhido));
  // The field decides the side: Edit4 runs the receivable check, and any other field is handled as
  // the payable one. The picked account thus gets the same state warnings and cost object rule as
  // a typed one.
  if (campo == Edit4)
    Edit4Exit(campo);
  else
    Edit5Exit(campo);
}

void TF_Fretes_CTRC_Titulo::SpeedButton17Click(TObject* /*Sender*/) { PesquisaObjetoCusto('P'); }
void TF_Fretes_CTRC_Titulo::SpeedButton1Click(TObject* /*Sender*/) { PesquisaObjetoCusto('R'); }

// Collection kinds depend on neither company nor account plan, so a single query serves both
// modes.
void TF_Fretes_CTRC_Titulo::SpeedButton2Click(TObject* /*Sender*/) {
  if (F_PesquisaGlobal2 == nullptr) throw Exception("Pesquisa não disponível.");
  Refoca(Edit3);
  const Variant escolhido = F_PesquisaGlobal2->Open(kSqlPesquisaEspecieCobranca, 1, 2, 1, pgWordSearch);
  if (escolhido.IsNull()) return;
  Edit3->SetText(Texto(escolhido));
  Edit3Exit(Edit3);
}

void TF_Fretes_CTRC_Titulo::SpeedButton3Click(TObject* /*Sender*/) { PesquisaEmpenho(Edit4); }
void TF_Fretes_CTRC_Titulo::SpeedButton4Click(TObject* /*Sender*/) { PesquisaEmpenho(Edit5); }

}  // namespace korva::invoicing

/*
 * Builds the detail form of one receivable and applies the rules that tie its company, account,
 * cost object and currency together. The form keeps no copy of the record: its document controls
 * bind to the list's data source, and its methods reach the same row through Titulo(), so a change
 * made here is a change to the list's current row. The constructor takes the list, builds the
 * pages in a fixed order and loads the parameter statements. After that, the work is done by
 * methods that read the row, look something up and either write back or lock a control. Account
 * validation also carries state between calls in old_banco and old_conta, the last accepted pair,
 * and refuses an account by raising an exception.
 */
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"

#include "finance/receivables/f_titulo_receber_novo.h"
#include "frame/korva_lookups.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

// Null until a detail has been fully built, and null again once that detail is destroyed, so users
// of this pointer must test it first.
TF_Titulo_Receber_Novo_Detalhe* F_Titulo_Receber_Novo_Detalhe = nullptr;

namespace {

// The two codes wrapped in NVL read as 0 when unset, but juros_mora can still come back null. A
// company without a parameters row gives an empty result, not a row of zeros.
const char* const kSqlParametros =
    "SELECT /*PRG #4049*/ NVL(codigo_especie_cobranca, 0) codigo_especie_cobranca, juros_mora, "
    "NVL(obrig_aprov_receber_manuais, 0) obrig_aprov_receber_manuais FROM korva_fin.parametros "
    "WHERE codigo_empresa = :CODIGO_EMPRESA";

const char* const kSqlParametrosVenda =
    "SELECT /*PRG #4049*/ desconto_abatimento_boleto, codigo_instrucao_cancelamento FROM korva_ven.parametros "
    "WHERE codigo_empresa = :codigo_empresa";

// Returns the whole parameters row, so a column can be read by name without being listed here;
// kSqlParametros reads the same table but delivers three columns only.
const char* const kSqlParametro =
    "SELECT /*PRG #4049*/ * FROM (SELECT * FROM korva_fin.parametros) P WHERE P.CODIGO_EMPRESA = :codigo_empresa";

// The accounts of the empenho code in the company or in a company that has it as branch.
const char* const kSqlContaContabil = R"(SELECT /*PRG #4049*/ EMP.CODIGO_EMPENHO,
       NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,
       (SELECT COUNT(*) FROM korva_fis.conta_contabil_objeto_custo CO
         WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,
       CASE WHEN (SELECT COUNT(*) FROM korva_fis.conta_contabil_objeto_custo CO
                   WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) = 1
            THEN (SELECT MAX(CO.CODIGO_OBJETO_CUSTO) FROM korva_fis.conta_contabil_objeto_custo CO
                   WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) END CODIGO_OBJETO_CUSTO,
       CC.CODIGO_CONTA_CONTABIL, CC.CONTA,
       (SELECT OC.DESCRICAO FROM korva_ger.objeto_custo OC, korva_fis.conta_contabil_objeto_custo CO
         WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL
           AND OC.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO
           AND ROWNUM = 1) DESCRICAO
  FROM korva_fis.conta_contabil CC
 INNER JOIN korva_ger.empenho EMP ON EMP.CODIGO_EMPENHO = CC.CONTA
 WHERE CC.CONTA = :codigo_empenho
   AND (CC.CODIGO_EMPRESA = :codigo_empresa
        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM korva_fis.filial F
                                  WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa)))";

// The account of a key at a bank, with its bank's correspondent flag and its correspondent
// account's number and bank.
const char* const kSqlContaCorrente = R"(SELECT /*PRG #4049*/ CC.SEQUENCIAL_CONTA_CORRENTE, CC.NOME, CC.NUMERO_CONTA,
       CC.CODIGO_EMPRESA, B.BANCO_CORRESPONDENTE, CC.SEQ_CONTA_CORRESPONDENTE,
       CCR.NUMERO_CONTA NUMERO_CONTA_CORRES, AGR.CODIGO_BANCO BANCO_CONTA_CORRES
  FROM korva_fin.conta_corrente CC
 INNER JOIN korva_fin.agencia AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA
  LEFT JOIN korva_fin.banco B ON B.CODIGO_BANCO = AG.CODIGO_BANCO
  LEFT JOIN korva_fin.conta_corrente CCR ON CCR.SEQUENCIAL_CONTA_CORRENTE = CC.SEQ_CONTA_CORRESPONDENTE
  LEFT JOIN korva_fin.agencia AGR ON AGR.SEQUENCIAL_AGENCIA = CCR.SEQUENCIAL_AGENCIA
 WHERE CC.SEQUENCIAL_CONTA_CORRENTE = :CONTA
   AND AG.CODIGO_BANCO = :BANCO)";

// Null and empty both become 0, so keys and flags can be compared without a null test. The price
// is that a null key and a stored 0 look the same to the callers.
double Numero(const Variant& value) { return value.IsNullOrEmpty() ? 0.0 : value.AsDouble(); }

}  // namespace

// Locks a control by making it read-only, not by disabling it. Tab order and colour change along
// with it, so a locked field is skipped by the keyboard and looks locked; setting ReadOnly alone
// would leave it looking editable.
void AlteraModoEdicao(TWinControl* control, bool editavel) {
  control->ReadOnly = !editavel;
  control->TabStop = editavel;
  control->Color = editavel ? clWindow : clBtnFace;
}

KORVA_REGISTER_FORM_ON(TF_Titulo_Receber_Novo_Detalhe, TF_Titulo_Receber_Novo);

// The list is held by reference and used by the controls and methods for the whole life of the
// form, so it must outlive the detail.
TF_Titulo_Receber_Novo_Detalhe::TF_Titulo_Receber_Novo_Detalhe(TComponent* owner, TF_Titulo_Receber_Novo& lista)
    : TF_DetailGrid2(owner), lista_(lista) {
  Caption = "Detalhes do Título a Receber";
  B_GerarParcelas = AddToolbarButton(*this, ToolBar1, "B_GerarParcelas", "G&erar Parcelas", "Gera as parcelas do Título");
  B_EnviarAprovacao =
      AddToolbarButton(*this, ToolBar1, "B_EnviarAprovacao", "Enviar Aprovação", "Enviar para Aprovação");
  B_EnviarAprovacao->OnClick = [this](TObject* sender) { B_EnviarAprovacaoClick(sender); };
  // Must run before the other steps that rely on the page control and the document panel, because
  // it creates both; it also creates DBEditEmpresaLocal, which FirstTabField takes below.
  construirCampos();
  construirAprovacao();
  construirContabil();
  construirInstrucoes();
  construirBoleto();
  construirBordero();
  construirBaixas();
  construirResumo();
  construirConversao();
  construirObservacoes();
  construirComentarios();
  construirCancelamentos();
  construirRegras();
  construirContaCorrente();
  construirComissao();
  construirAcoes();
  construirDisposicao();
  FirstTabField = DBEditEmpresaLocal;

  Q_Parametros.Name = "Q_Parametros";
  Q_Parametros.SQL.SetText(kSqlParametros);
  Q_Parametro.Name = "Q_Parametro";
  Q_Parametro.SQL.SetText(kSqlParametro);
  Q_ContaContabil.Name = "Q_ContaContabil";
  Q_ContaContabil.SQL.SetText(kSqlContaContabil);
  Q_ParametrosVenda.Name = "Q_ParametrosVenda";
  Q_ParametrosVenda.SQL.SetText(kSqlParametrosVenda);

  OnShow = [this](TObject* sender) { FormShow(sender); };
  ImpressaoBoletoPelaTelaTituloReceber = false;
  vErroHomologacao = false;
  // Published last, so that the global pointer does not lead to a form whose controls and queries
  // are still being set up.
  F_Titulo_Receber_Novo_Detalhe = this;
}

TF_Titulo_Receber_Novo_Detalhe::~TF_Titulo_Receber_Novo_Detalhe() {
  // The pointer is cleared only if it still refers to this form; if a newer detail has taken it
  // over, that one stays reachable.
  if (F_Titulo_Receber_Novo_Detalhe == this) F_Titulo_Receber_Novo_Detalhe = nullptr;
}

// Creates an edit on the document panel, bound to one column of the list's current row.
// PanelDocumento has to exist already, and a field that belongs on another panel cannot be made
// with this helper.
TDBEdit* TF_Titulo_Receber_Novo_Detalhe::Campo(const std::string& name, const std::string& field) {
  TDBEdit* edit = Add<TDBEdit>(name, PanelDocumento);
  edit->SetDataSource(&lista_.DS_Titulo_Receber);
  edit->SetDataField(field);
  return edit;
}

void TF_Titulo_Receber_Novo_Detalhe::construirCampos() {
  PageControl1 = Add<TPageControl>("PageControl1");
  TabSheet1 = Add<TTabSheet>("TabSheet1", PageControl1);
  TabSheet1->Caption = "Documento";
  PanelDocumento = Add<TPanel>("PanelDocumento", TabSheet1);

  // The origin letters as the group's values; "Mensalidades" only for academic tenants.
  RG_Origem = Add<TDBRadioGroup>("RG_Origem", PanelDocumento);
  RG_Origem->Caption = "Origem";
  // An unset or empty setting counts as not academic. With the value 1 the group has seven
  // origins, with "Mensalidades" just before "Conversão"; otherwise it has six.
  const Variant academico = ValorConfig("utiliza_academico");
  std::vector<std::pair<std::string, std::string>> origens = {
      {"Diversos", "D"}, {"Previsões", "P"}, {"Faturamento", "F"}, {"Contrato", "T"}, {"Adiantamento", "A"}};
  if (!academico.IsNullOrEmpty() && academico.AsInteger() == 1) origens.emplace_back("Mensalidades", "M");
  origens.emplace_back("Conversão", "O");
  // Items and Values are matched by position: the third caption, "Faturamento", stores the third
  // value, "F". Filling both from one pair keeps them aligned when an origin is added or left out.
  for (const auto& [caption, valor] : origens) {
    RG_Origem->Items.Add(caption);
    RG_Origem->Values.Add(valor);
  }
  RG_Origem->SetDataSource(&lista_.DS_Titulo_Receber);
  RG_Origem->SetDataField("ORIGEM");

  DBEditEmpresaLocal = Campo("DBEditEmpresaLocal", "CODIGO_EMPRESA_LOCAL");
  DBEditEmpresaLocal->OnExit = [this](TObject* sender) { DBEditEmpresaLocalExit(sender); };
  DBEditEmpresa = Campo("DBEditEmpresa", "CODIGO_EMPRESA");
  B_PesquisaEmpresa = Add<TSpeedButton>("B_PesquisaEmpresa", PanelDocumento);
  DBEditEspecie = Campo("DBEditEspecie", "CODIGO_ESPECIE");
  DBEditNumero = Campo("DBEditNumero", "NUMERO_TITULO");
  DBEditCliente = Campo("DBEditCliente", "CODIGO_CLIENTE");
  DBEditEmpenho = Campo("DBEditEmpenho", "CODIGO_EMPENHO");
  DBEditObjetoCusto = Campo("DBEditObjetoCusto", "CODIGO_OBJETO_CUSTO");
  B_PesquisaObjetoCusto = Add<TSpeedButton>("B_PesquisaObjetoCusto", PanelDocumento);
  DBEditBanco = Campo("DBEditBanco", "CODIGO_BANCO");
  DBEditNumeroConta = Campo("DBEditNumeroConta", "NUMERO_CONTA");
  PanelBancoCorrespondente = Add<TPanel>("PanelBancoCorrespondente", PanelDocumento);
  PanelBancoCorrespondente->Visible = false;
  // Bound by hand because Campo would place the edit on PanelDocumento; as children of this panel,
  // the two correspondent edits are hidden and shown together with it.
  DBEditBancoCorrespondente = Add<TDBEdit>("DBEditBancoCorrespondente", PanelBancoCorrespondente);
  DBEditBancoCorrespondente->SetDataSource(&lista_.DS_Titulo_Receber);
  DBEditBancoCorrespondente->SetDataField("BANCO_CORRESPONDENTE");
  DBEditContaCorrespondente = Add<TDBEdit>("DBEditContaCorrespondente", PanelBancoCorrespondente);
  DBEditContaCorrespondente->SetDataSource(&lista_.DS_Titulo_Receber);
  DBEditContaCorrespondente->SetDataField("NUMERO_CONTA_CORRES");
  DBEditValor = Campo("DBEditValor", "VALOR");
  LabelEmissao = Add<TLabel>("LabelEmissao", PanelDocumento);
  LabelEmissao->Caption = "Emissão";
  LabelEmissao->OtherCaptions = {"Emissão", "Movimento"};
  DBEditEmissao = Campo("DBEditEmissao", "DATA_EMISSAO");
  DBEditVencimentoOriginal = Campo("DBEditVencimentoOriginal", "DATA_VENCIMENTO_ORIGINAL");
  DBEditVencimento = Campo("DBEditVencimento", "DATA_VENCIMENTO");
  DBEditRepresentante = Campo("DBEditRepresentante", "CODIGO_REPRESENTANTE");
  DBEditEspecieCobranca = Campo("DBEditEspecieCobranca", "ID_ESPECIE_COBRANCA");
  DBEditIndice = Campo("DBEditIndice", "CODIGO_INDICE");
  DBEditMulta = Campo("DBEditMulta", "MULTA");
  DBEditMoraDiaria = Campo("DBEditMoraDiaria", "MORA_DIARIA");
  DBEditDesconto = Campo("DBEditDesconto", "DESCONTO");
  DBEditDespesas = Campo("DBEditDespesas", "DESPESAS");
  // The five currency symbols show the same column, one beside each amount. They are collected in
  // DBTextCifras so that ExibeCifraNacional can switch them as a group.
  for (const char* nome : {"DBTextCifraValor", "DBTextCifraMulta", "DBTextCifraMora", "DBTextCifraDesconto",
                           "DBTextCifraDespesas"}) {
    TDBText* cifra = Add<TDBText>(nome, PanelDocumento);
    cifra->SetDataSource(&lista_.DS_Titulo_Receber);
    cifra->SetDataField("CIFRA_MOEDA_NACIONAL");
    DBTextCifras.push_back(cifra);
  }
  B_PesquisaRepresentante = Add<TSpeedButton>("B_PesquisaRepresentante", PanelDocumento);
  B_PesquisaCliente = Add<TSpeedButton>("B_PesquisaCliente", PanelDocumento);
  B_PesquisaEmpenho = Add<TSpeedButton>("B_PesquisaEmpenho", PanelDocumento);
  B_PesquisaEspecie = Add<TSpeedButton>("B_PesquisaEspecie", PanelDocumento);
  B_PesquisaEspecieCobranca = Add<TSpeedButton>("B_PesquisaEspecieCobranca", PanelDocumento);
  B_PesquisaBanco = Add<TSpeedButton>("B_PesquisaBanco", PanelDocumento);
  B_PesquisaIndice = Add<TSpeedButton>("B_PesquisaIndice", PanelDocumento);
}

// The read-only counterpart of Campo: same data source, but the caller chooses the parent, since
// these texts sit on several panels.
TDBText* TF_Titulo_Receber_Novo_Detalhe::Texto(TWinControl* parent, const std::string& name, const std::string& field) {
  TDBText* texto = Add<TDBText>(name, parent);
  texto->SetDataSource(&lista_.DS_Titulo_Receber);
  texto->SetDataField(field);
  return texto;
}

void TF_Titulo_Receber_Novo_Detalhe::construirAprovacao() {
  pnlSituacaoAprovacao = Add<TPanel>("pnlSituacaoAprovacao");
  pnlSituacaoAprovacao->Visible = false;
  DBTextSituacaoAprovacao = Texto(pnlSituacaoAprovacao, "DBTextSituacaoAprovacao", "DESCRICAO_SITUACAO_APROVACAO");
  DBTextSituacaoAprovacao->Alignment = taRightJustify;
  DBTextSituacaoAprovacao->Font.Style = {fsBold};
  GroupUsuarios = Add<TGroupBox>("GroupUsuarios");
  GroupUsuarios->Caption = "Usuários";
  LabelCriacao = Add<TLabel>("LabelCriacao", GroupUsuarios);
  LabelCriacao->Caption = "Criação";
  DBTextUsuarioCriacao = Texto(GroupUsuarios, "DBTextUsuarioCriacao", "USUARIO_CRIACAO");
  DBTextDataCriacao = Texto(GroupUsuarios, "DBTextDataCriacao", "DATA_CRIACAO");
  LabelAprovacao = Add<TLabel>("LabelAprovacao", GroupUsuarios);
  LabelAprovacao->Caption = "Aprovação";
  LabelAprovacao->OtherCaptions = {"Aprovação", "Reprovação"};
  DBTextUsuarioAprova = Texto(GroupUsuarios, "DBTextUsuarioAprova", "USUARIO_APROVA");
  DBTextDataAprova = Texto(GroupUsuarios, "DBTextDataAprova", "DATA_APROVA");
}

// Gives the list's own query, not a copy, so Edit and SetValue on it act on the row the grid
// shows, and its post goes through the list's handlers.
data::Query& TF_Titulo_Receber_Novo_Detalhe::Titulo() const { return lista_.Q_Titulo_Receber; }

void TF_Titulo_Receber_Novo_Detalhe::DBEditEmpresaLocalExit(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  // Leaving the field while merely browsing must change nothing, and a field can only be assigned
  // in insert or edit state.
  if (titulo.State() != data::dsInsert && titulo.State() != data::dsEdit) return;
  const Variant local = titulo.FieldByName("CODIGO_EMPRESA_LOCAL").Value();
  // The company name is kept in the row beside its code, so it has to be refreshed when the code
  // changes. An emptied code sets the name to null without a lookup.
  titulo.FieldByName("RAZAO_SOCIAL_EMPRESA_ORIGEM")
      .SetValue(local.IsNullOrEmpty() ? Variant::Null()
                                      : BuscaValor("korva_fis.empresa", "razao_social", "codigo_empresa", "", local));
}

// Shows the national currency symbols only when the receivable's index differs from the configured
// national one. With moeda_nacional at 1, an index of 1 hides them and an index of 3 shows them. A
// null index counts as 0, so it also differs from 1.
void TF_Titulo_Receber_Novo_Detalhe::ExibeCifraNacional() {
  const double indice = Numero(Titulo().FieldByName("CODIGO_INDICE").Value());
  const bool estrangeira = indice != Numero(ValorConfig("moeda_nacional"));
  for (TDBText* cifra : DBTextCifras) cifra->Visible = estrangeira;
}

// The decision belongs to the list's habilitarDataEmissao, which looks at the row's state and
// origin, so this has to be called again when either changes.
void TF_Titulo_Receber_Novo_Detalhe::HabilitaDataEmissao() {
  const bool habilitar = lista_.habilitarDataEmissao(Titulo());
  DBEditEmissao->Enabled = habilitar;
  AlteraModoEdicao(DBEditEmissao, habilitar);
}

// Decides from the empenho's account whether the receivable takes a cost object, and whether the
// user may choose it. The row's CODIGO_EMPRESA takes part in the search, so it must be filled in
// before the call.
void TF_Titulo_Receber_Novo_Detalhe::verifica_conta_contabil(double codigo_empenho) {
  data::Query& titulo = Titulo();
  Q_ContaContabil.Close();
  Q_ContaContabil.ParamByName("codigo_empenho").SetAsFloat(codigo_empenho);
  Q_ContaContabil.ParamByName("codigo_empresa").SetValue(titulo.FieldByName("CODIGO_EMPRESA").Value());
  Q_ContaContabil.Open();
  // Done before the branches because two of them write to the row. A browsed row therefore ends up
  // in edit state even when the middle branch changes no column.
  if (titulo.State() != data::dsInsert && titulo.State() != data::dsEdit) titulo.Edit();
  const double centroCusto = Numero(Q_ContaContabil.FieldByName("POSSUI_CENTRO_CUSTO").Value());
  const double objetosCusto = Numero(Q_ContaContabil.FieldByName("POSSUI_OBJETO_CUSTO").Value());
  // Cost centre flag 1 with exactly one linked object leaves nothing to choose: the object is
  // filled in and the field locked. With flag 1 and three objects the next branch applies, and the
  // query's CODIGO_OBJETO_CUSTO is null there because it is delivered only for a count of one.
  if (centroCusto == 1 && objetosCusto == 1) {
    titulo.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldByName("CODIGO_OBJETO_CUSTO").Value());
    titulo.FieldByName("DESCRICAO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldByName("DESCRICAO").Value());
    B_PesquisaObjetoCusto->Enabled = false;
    AlteraModoEdicao(DBEditObjetoCusto, false);
  } else if (centroCusto != 0) {
    // None or several objects are linked, so the choice is left to the user; an object already in
    // the row is kept.
    B_PesquisaObjetoCusto->Enabled = true;
    AlteraModoEdicao(DBEditObjetoCusto, true);
  } else {
    // The account has no cost centre, so an object left over from a previously chosen empenho is
    // removed before the field is locked; otherwise the user could not clear it.
    titulo.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
    titulo.FieldByName("DESCRICAO_OBJETO_CUSTO").Clear();
    B_PesquisaObjetoCusto->Enabled = false;
    AlteraModoEdicao(DBEditObjetoCusto, false);
  }
}

// Common exit for a refused account: it tells the user, clears the account key and does not
// return. Only an error also clears the account name; a warning leaves it on screen.
void TF_Titulo_Receber_Novo_Detalhe::RecusaConta(const std::string& mensagem, TMsgDlgType tipo) {
  data::Query& titulo = Titulo();
  PesquisarConta = true;
  MessageDlg(mensagem, tipo, {mbOK});
  titulo.FieldByName("SEQUENCIAL_CONTA_CORRENTE").Clear();
  if (tipo == mtError) titulo.FieldByName("NOME_CONTA_CORRENTE").Clear();
  // Focusing a control that is hidden or disabled raises an error of its own, which would replace
  // the silent Abort below.
  if (DBEditNumeroConta->CanFocus()) DBEditNumeroConta->SetFocus();
  // Abort raises a silent exception that stops the caller and whatever operation called it.
  // ValidaContaCorrente depends on this: the lines after a refusal assume an accepted account.
  Abort();
}

// Checks the account against the bank and the company, and moves the receivable to the
// correspondent account where there is one. The row must be in insert or edit state, since fields
// are assigned here without a check.
void TF_Titulo_Receber_Novo_Detalhe::ValidaContaCorrente() {
  data::Query& titulo = Titulo();
  auto campo = [&titulo](const char* nome) -> data::Field& { return titulo.FieldByName(nome); };
  new_banco = Numero(campo("CODIGO_BANCO").Value());
  new_conta = Numero(campo("SEQUENCIAL_CONTA_CORRENTE").Value());
  // A receivable with a DATA_BAIXA keeps its account as it is: nothing is checked or rewritten,
  // and only the remembered pair is updated at the end.
  if (campo("DATA_BAIXA").IsNull()) {
    const bool temNumero = !campo("NUMERO_CONTA").AsString().empty();
    // A change of bank alone is enough to check again, because the same account key must also
    // belong to the new bank. An unchanged pair skips the query.
    if (temNumero && (old_conta != new_conta || old_banco != new_banco)) {
      data::Query conta;
      conta.Name = "Q_ValidaContaCorrente";
      conta.SQL.SetText(kSqlContaCorrente);
      conta.ParamByName("CONTA").SetValue(campo("SEQUENCIAL_CONTA_CORRENTE").Value());
      conta.ParamByName("BANCO").SetValue(campo("CODIGO_BANCO").Value());
      conta.Open();
      // The query filters by key and bank together, so an unknown key, a null key and an account
      // held at another bank all give the same empty result.
      if (conta.IsEmpty()) RecusaConta("Conta corrente inválida ou não pertence ao banco informado!", mtError);
      if (nUtilizaEmpresaLocal == 1 &&
          Numero(campo("CODIGO_EMPRESA_LOCAL").Value()) != Numero(conta.FieldByName("CODIGO_EMPRESA").Value())) {
        RecusaConta("A Conta Corrente informada pertence a outra empresa. Por favor verifique!", mtError);
      }
      campo("NOME_CONTA_CORRENTE").SetValue(conta.FieldByName("NOME").Value());
      // Both conditions are needed: a bank flagged as correspondent whose account names no
      // correspondent account is treated as an ordinary one.
      const bool correspondente = Numero(conta.FieldByName("BANCO_CORRESPONDENTE").Value()) == 1 &&
                                  Numero(conta.FieldByName("SEQ_CONTA_CORRESPONDENTE").Value()) != 0;
      if (correspondente) {
        // The receivable is collected through the correspondent: the typed account and bank are
        // kept as the correspondent columns.
        const Variant banco = campo("CODIGO_BANCO").Value();
        // The bank and numbers are copied first because the assignments below overwrite
        // CODIGO_BANCO and NUMERO_CONTA, and the typed bank would then be lost. Example: account 5
        // at bank 10 with correspondent account 8 at bank 20 leaves 8 and 20 in the main columns,
        // and 5 and 10 in the correspondent ones.
        const Variant numero = conta.FieldByName("NUMERO_CONTA").Value();
        const Variant numeroCorrespondente = conta.FieldByName("NUMERO_CONTA_CORRES").Value();
        campo("SEQUENCIAL_CONTA_CORRENTE").SetValue(conta.FieldByName("SEQ_CONTA_CORRESPONDENTE").Value());
        campo("CODIGO_BANCO").SetValue(conta.FieldByName("BANCO_CONTA_CORRES").Value());
        campo("NUMERO_CONTA").SetValue(numeroCorrespondente);
        campo("NOME_CONTA_CORRENTE")
            .SetValue(BuscaValor("korva_fin.conta_corrente", "nome", "numero_conta", "", numeroCorrespondente));
        campo("SEQ_CONTA_CORRESPONDENTE").SetValue(conta.FieldByName("SEQUENCIAL_CONTA_CORRENTE").Value());
        campo("BANCO_CORRESPONDENTE").SetValue(banco);
        campo("NUMERO_CONTA_CORRES").SetValue(numero);
        campo("NOME_BANCO_CORRESPONDENTE").SetValue(BuscaValor("korva_fin.banco", "nome", "codigo_banco", "", banco));
        campo("NOME_CONTA_CORRES").SetValue(BuscaValor("korva_fin.conta_corrente", "nome", "numero_conta", "", numero));
      } else {
        campo("SEQUENCIAL_CONTA_CORRENTE").SetValue(conta.FieldByName("SEQUENCIAL_CONTA_CORRENTE").Value());
        campo("SEQ_CONTA_CORRESPONDENTE").Clear();
        campo("BANCO_CORRESPONDENTE").Clear();
      }
    } else if (old_conta != new_conta && !campo("BANCO_CORRESPONDENTE").IsNull()) {
      const Variant ativa = BuscaValor("korva_fin.conta_corrente", "ativa", "sequencial_conta_corrente", "",
                                       campo("SEQUENCIAL_CONTA_CORRENTE").Value());
      if (!ativa.IsNullOrEmpty() && ativa.AsString() == "S") RecusaConta("Número da conta inválido! Verifique!", mtWarning);
    }
    // Emptying the account number removes the account and its correspondent data together, so no
    // hidden key stays behind a blank field. CODIGO_BANCO is kept.
    if (campo("NUMERO_CONTA").AsString().empty()) {
      for (const char* nome : {"SEQUENCIAL_CONTA_CORRENTE", "NOME_CONTA_CORRENTE", "NOME_BANCO_CORRESPONDENTE",
                               "NOME_CONTA_CORRES", "SEQ_CONTA_CORRESPONDENTE", "BANCO_CORRESPONDENTE",
                               "NUMERO_CONTA_CORRES"}) {
        campo(nome).Clear();
      }
    }
  }
  // Read again from the row instead of copied from new_banco and new_conta, since the
  // correspondent swap may have changed both. In the example of account 5 moved to 8, remembering
  // 8 and 20 makes the next call see no change and not swap again. A refusal never gets here, so
  // the last accepted pair stays in force.
  old_banco = Numero(campo("CODIGO_BANCO").Value());
  old_conta = Numero(campo("SEQUENCIAL_CONTA_CORRENTE").Value());
}

}  // namespace korva::finance

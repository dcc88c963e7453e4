#include "finance/receivables/f_titulo_receber_novo_detalhe_boleto_complementar.h"

#include <cmath>

#include "edoc/boleto/f_edoc_impressao_boleto.h"
#include "finance/boleto_api/cliente_plugboleto.h"
#include "finance/receivables/f_titulo_receber_novo.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe_boleto.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe_boleto_visualiza.h"
#include "finance/receivables/titulo_receber_boleto_complementar_sql.h"
#include "finance/receivables/titulo_receber_boleto_registro_sql.h"
#include "finance/receivables/titulo_receber_detalhe_pesquisa.h"
#include "frame/billing_checks.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

using namespace complementar;

namespace {

const char* const kValor = "###,###,##0.00";
const char* const kBancoInvalido = "Banco inválido! Verifique!";

// A number edit left empty (a number edit shows 0 for nothing).
bool Vazio(const TCurrencyEdit& edit) { return Trim(edit.Text()).empty() || edit.Value() == 0; }

// The value of a number edit as the key the statements take: Null when empty.
Variant Codigo(const TCurrencyEdit& edit) { return Vazio(edit) ? Variant::Null() : Variant(edit.Value()); }

std::string Texto(const Variant& valor) { return valor.IsNullOrEmpty() ? std::string() : valor.AsString(); }

// A refusal of a field: the warning, the focus back on it, the action abandoned.
[[noreturn]] void Recusa(TWinControl* controle, const std::string& mensagem) {
  MessageDlg(mensagem, mtWarning, {mbOK});
  if (controle != nullptr && controle->CanFocus()) controle->SetFocus();
  Abort();
}

}  // namespace

KORVA_REGISTER_FORM_ON(TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar, TF_Titulo_Receber_Novo);

TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(
    TComponent* owner, TF_Titulo_Receber_Novo& lista)
    : TF_Consult_Form5(owner), lista_(lista) {
  SetName("F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar");
  Caption = "Título a Receber Detalhe - Boleto Complementar";
  B_Gravar = AddToolbarButton(*this, ToolBar1, "B_Gravar", "&Gravar", "Gravar boleto complementar");
  B_Gravar->OtherCaptions = {"&Gravar", "&Desfazer"};
  B_Localiza->Visible = false;
  b_grafico->Visible = false;

  Add<TLabel>("LabelCliente")->Caption = "Cliente";
  lblCliente = Add<TLabel>("lblCliente");
  Add<TLabel>("LabelTitulo")->Caption = "Título";
  edtTitulo = Add<TEdit>("edtTitulo");
  const auto numero = [this](const char* rotulo, const char* edit, const char* botao, const char* descricao,
                             TCurrencyEdit*& e, TSpeedButton*& b, TLabel*& d) {
    Add<TLabel>(std::string("Label") + edit)->Caption = rotulo;
    e = Add<TCurrencyEdit>(edit);
    e->DisplayFormat = "0";
    b = Add<TSpeedButton>(botao);
    d = Add<TLabel>(descricao);
    LigaF3(e, b);
  };
  numero("Conta Contábil", "edtContaContabil", "btnContaContabil", "lblContaContabil", edtContaContabil,
         btnContaContabil, lblContaContabil);
  numero("Espécie Cobrança", "edtEspecieCobranca", "btnEspecieCobranca", "lblEspecieCobranca", edtEspecieCobranca,
         btnEspecieCobranca, lblEspecieCobranca);
  numero("Banco", "edtBanco", "btnBanco", "lblBanco", edtBanco, btnBanco, lblBanco);
  numero("Conta Corrente", "edtContaCorrente", "btnContaCorrente", "lblContaCorrente", edtContaCorrente,
         btnContaCorrente, lblContaCorrente);
  Add<TLabel>("LabelDataVencimento")->Caption = "Data Vencimento";
  edtDataVencimento = Add<TDateEdit>("edtDataVencimento");
  Add<TLabel>("LabelValor")->Caption = "Valor";
  lblValor = Add<TLabel>("lblValor");
  cxRadioGroupValor = Add<TRadioGroup>("cxRadioGroupValor");
  cxRadioGroupValor->Columns = 2;
  cxRadioGroupValor->Items.Add("Aberto");
  cxRadioGroupValor->Items.Add("Atualizado");
  cxRadioGroupValor->SetItemIndex(1);

  Q_NumeroTitulo.Name = "Q_NumeroTitulo";
  Q_NumeroTitulo.SQL.SetText(kSqlNumeroTitulo);
  Q_LocalizaTitulo.Name = "Q_LocalizaTitulo";
  Q_LocalizaTitulo.SQL.SetText(kSqlLocalizaTitulo);
  Q_TituloReceberGerado.Name = "Q_TituloReceberGerado";
  Q_TituloReceberGerado.SQL.SetText(kSqlTituloReceberGerado);
  Q_TituloReceberGerado.BeforeOpen = [this](data::DataSet&) {
    Q_TituloReceberGerado.ParamByName("sequencial_titulo_receber").SetValue(Origem().FieldByName("CHAVE").Value());
  };
  Q_TituloReceberGerado.AfterOpen = [](data::DataSet& d) {
    for (const char* campo : {"VALOR", "ABATIMENTO", "DESCONTO", "MULTA", "VALOR_ATUALIZADO"})
      d.FieldByName(campo).DisplayFormat = ",0.00";
    d.FieldByName("MORA_DIARIA").DisplayFormat = ",0.0000";
  };
  DS_TituloReceberGerado.SetDataSet(&Q_TituloReceberGerado);
  Q_VerificaBoleto.Name = "Q_VerificaBoleto";
  Q_VerificaBoleto.SQL.SetText(kSqlVerificaBoleto);
  Q_ParametrosPlugBoleto.Name = "Q_ParametrosPlugBoleto";
  Q_ParametrosPlugBoleto.SQL.SetText(SqlParametrosPlugBoletoCobranca());
  Q_ParametrosPlugBoleto.AddField("DATA_VENCIMENTO", data::ftDateTime);
  Q_ParametrosPlugBoleto.BeforeOpen = [this](data::DataSet&) {
    Q_ParametrosPlugBoleto.ParamByName("TITULO_RECEBER")
        .SetValue(Q_TituloReceberGerado.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value());
    Q_ParametrosPlugBoleto.ParamByName("OPCAO_VALOR").SetAsInteger(0);
    Q_ParametrosPlugBoleto.ParamByName("DATA_BASE").SetAsDateTime(Date());
  };
  Q_Obs_Banco.Name = "Q_Obs_Banco";
  Q_Obs_Banco.SQL.SetText(kSqlObsBanco);
  Q_Obs_Banco.BeforeOpen = [this](data::DataSet&) {
    Q_Obs_Banco.ParamByName("BANCO").SetValue(Q_ParametrosPlugBoleto.FieldByName("CODIGO_BANCO").Value());
    Q_Obs_Banco.ParamByName("SEQUENCIAL_CONTA_CORRENTE")
        .SetValue(Q_ParametrosPlugBoleto.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").Value());
  };
  Q_SolicitaPlugBoleto.Name = "Q_SolicitaPlugBoleto";
  Q_SolicitaPlugBoleto.SQL.SetText(kSqlSolicitaPlugBoleto);
  Q_SolicitaPlugBoleto.BeforeOpen = [this](data::DataSet&) {
    Q_SolicitaPlugBoleto.ParamByName("TITULO_RECEBER")
        .SetValue(Q_ParametrosPlugBoleto.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value());
  };

  B_Gravar->OnClick = [this](TObject* s) { B_GravarClick(s); };
  b_detalhe->OnClick = [this](TObject* s) { b_detalheClick(s); };
  b_imprime->OnClick = [this](TObject* s) { b_imprimeClick(s); };
  cxRadioGroupValor->OnClick = [this](TObject* s) { cxRadioGroupValorClick(s); };
  edtContaContabil->OnExit = [this](TObject* s) { edtContaContabilExit(s); };
  btnContaContabil->OnClick = [this](TObject* s) { btnContaContabilClick(s); };
  edtEspecieCobranca->OnExit = [this](TObject* s) { edtEspecieCobrancaExit(s); };
  btnEspecieCobranca->OnClick = [this](TObject* s) { btnEspecieCobrancaClick(s); };
  edtBanco->OnEnter = [this](TObject* s) { edtBancoEnter(s); };
  edtBanco->OnExit = [this](TObject* s) { edtBancoExit(s); };
  btnBanco->OnClick = [this](TObject* s) { btnBancoClick(s); };
  edtContaCorrente->OnEnter = [this](TObject* s) { edtBancoEnter(s); };
  edtContaCorrente->OnExit = [this](TObject* s) { edtContaCorrenteExit(s); };
  btnContaCorrente->OnClick = [this](TObject* s) { btnContaCorrenteClick(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

TF_Titulo_Receber_Novo_Detalhe& TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Detalhe() const {
  return *lista_.Detalhe();
}

data::Query& TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Origem() const { return lista_.Q_Titulo_Receber; }

// --- showing ---

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormShow(TObject* Sender) {
  TF_Consult_Form5::FormShow(Sender);
  // "&Gravar" first, then the base's buttons.
  int esquerda = 0;
  for (TControl* botao : std::initializer_list<TControl*>{B_Gravar, b_detalhe, b_imprime, ToolButton1, B_Sair}) {
    if (!botao->Visible) continue;
    botao->Left = esquerda;
    esquerda += botao->Width;
  }
  data::Query& origem = Origem();
  const auto S = [&origem](const char* campo) { return origem.FieldByName(campo).AsString(); };
  lblCliente->Caption = S("CODIGO_CLIENTE") + " - " + S("RAZAO_SOCIAL_CLIENTE");
  edtContaContabil->SetText(S("CODIGO_EMPENHO"));
  lblContaContabil->Caption = S("DESCRICAO_EMPENHO");
  edtEspecieCobranca->SetText(S("ID_ESPECIE_COBRANCA"));
  lblEspecieCobranca->Caption = S("DESCRICAO_ESPECIE_COBRANCA");
  const bool correspondente = origem.FieldByName("BANCO_CORRESPONDENTE").IsNull();
  edtBanco->SetText(correspondente ? S("CODIGO_BANCO") : S("BANCO_CORRESPONDENTE"));
  edtContaCorrente->SetText(correspondente ? S("NUMERO_CONTA") : S("NUMERO_CONTA_CORRES"));
  v_sequencial_conta_corrente = NumeroOuZero(
      origem.FieldByName(correspondente ? "SEQUENCIAL_CONTA_CORRENTE" : "SEQ_CONTA_CORRESPONDENTE").Value());
  lblBanco->Caption = S("NOME_BANCO");
  lblContaCorrente->Caption = S("NOME_CONTA_CORRENTE");
  MostraValor();
  // A due date already past is replaced by today.
  const TDateTime hoje = std::floor(DataServidor());
  const data::Field& vencimento = origem.FieldByName("DATA_VENCIMENTO");
  edtDataVencimento->SetDate(vencimento.IsNull() || hoje > std::floor(vencimento.AsDateTime())
                                 ? hoje
                                 : std::floor(vencimento.AsDateTime()));
  v_numero_titulo = GeraNumeroTitulo(origem.FieldByName("CHAVE").AsFloat());
  edtTitulo->SetText(v_numero_titulo);
  b_detalhe->Enabled = false;
  b_imprime->Enabled = false;
  B_Gravar->Enabled = true;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::MostraValor() {
  const char* campo = cxRadioGroupValor->ItemIndex() == 1 ? "VALOR_ATUALIZADO" : "VALOR_ABERTO";
  lblValor->Caption = FormatFloat(kValor, Origem().FieldByName(campo).AsFloat());
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::cxRadioGroupValorClick(TObject* /*Sender*/) { MostraValor(); }

// --- the next free number ---

std::string TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::ProximoNumero(double sequencial) {
  Q_NumeroTitulo.Close();
  Q_NumeroTitulo.ParamByName("sequencial").SetAsFloat(sequencial);
  Q_NumeroTitulo.Open();
  const double parcela = std::floor(NumeroOuZero(Q_NumeroTitulo.FieldByName("PARCELA").Value())) + 1;
  const double empresa = Origem().FieldByName("CODIGO_EMPRESA").AsFloat();
  const std::string prefixo = Trim(Q_NumeroTitulo.FieldByName("PREFIXO").AsString());
  std::string numero = FormataNumeroTituloReceber(prefixo.empty() ? FormatFloat("0", parcela) : prefixo, "", "",
                                                  empresa, parcela);
  const std::string sufixo = Q_NumeroTitulo.FieldByName("SUFIXO").AsString();
  if (!sufixo.empty()) numero += "/" + sufixo;
  return numero;
}

std::string TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::GeraNumeroTitulo(double sequencial) {
  data::Query& origem = Origem();
  std::string numero = ProximoNumero(sequencial);
  // A number taken by a receivable of the same company, customer and species moves on past it.
  for (int tentativas = 0;; ++tentativas) {
    Q_LocalizaTitulo.Close();
    Q_LocalizaTitulo.ParamByName("NUMERO_TITULO").SetAsString(numero);
    for (const char* campo : {"CODIGO_EMPRESA", "CODIGO_CLIENTE", "SEQUENCIAL_ESPECIE_TITULO"})
      Q_LocalizaTitulo.ParamByName(campo).SetValue(origem.FieldByName(campo).Value());
    Q_LocalizaTitulo.Open();
    if (Q_LocalizaTitulo.IsEmpty()) return numero;
    const std::string seguinte = ProximoNumero(Q_LocalizaTitulo.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat());
    // A number whose successor is itself (or a run without end) cannot be proposed.
    if (seguinte == numero || tentativas >= 999)
      throw Exception("Não foi possível propor um número livre para o novo título a partir de " + numero + ".");
    numero = seguinte;
  }
}

// --- field rules ---

std::string TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::RestricaoEmpresa(
    const Variant& empresa, std::vector<std::pair<std::string, Variant>>& valores) const {
  if (Detalhe().nUtilizaEmpresaLocal != 1) return "";
  valores.emplace_back("EMPRESA", empresa);
  return kSqlRestricaoEmpresa;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaContabilClick(TObject* /*Sender*/) {
  if (!btnContaContabil->Enabled) return;
  std::string sql = std::string("SELECT * FROM (") + kSqlPesquisaEmpenho + ") X";
  std::vector<std::pair<std::string, Variant>> valores;
  if (Detalhe().plano_contas_unificado == 1) {
    sql += ", korva_fis.conta_contabil CC WHERE CC.CONTA = X.\"Código\" AND (CC.CODIGO_EMPRESA = :EMPRESA OR "
           "CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM korva_fis.filial F WHERE F.CODIGO_EMPRESA_FILIAL = "
           ":EMPRESA)) AND korva_fis.pkg_conta_contabil.possui_filhos(CC.CODIGO_CONTA_CONTABIL) = 0";
    valores.emplace_back("EMPRESA", Origem().FieldByName("CODIGO_EMPRESA").Value());
  }
  sql += " ORDER BY X.\"Código\"";
  const Variant escolha = PesquisaGlobal(sql, 2, true, valores);
  if (escolha.IsNullOrEmpty()) return;
  edtContaContabil->SetText(escolha.AsString());
  edtContaContabilExit(edtContaContabil);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaContabilExit(TObject* /*Sender*/) {
  const Variant codigo = Codigo(*edtContaContabil);
  if (codigo.IsNull()) return;
  lblContaContabil->Caption = Texto(BuscaValor("KORVA_GER.EMPENHO", "descricao", "codigo_empenho", "", codigo));
  TF_Titulo_Receber_Novo_Detalhe& detalhe = Detalhe();
  if (detalhe.plano_contas_unificado == 1) detalhe.verifica_conta_contabil(codigo.AsDouble());
  data::Query empenho;
  empenho.Name = "Q_EmpenhoAtivo";
  const bool unificado = detalhe.plano_contas_unificado != 0;
  if (unificado) {
    empenho.SQL.SetText(std::string(kSqlEmpenhoContaContabil) +
                        "(CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM "
                        "korva_fis.filial F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))");
    empenho.ParamByName("EMPRESA").SetValue(Origem().FieldByName("CODIGO_EMPRESA").Value());
  } else {
    empenho.SQL.SetText("SELECT /*PRG #6085*/ ATIVO, TIPO_EMPENHO_FINANCEIRO FROM korva_ger.empenho "
                        "WHERE CODIGO_EMPENHO = :CODIGO");
  }
  empenho.ParamByName("CODIGO").SetValue(codigo);
  empenho.Open();
  // A code that is not found reads as inactive.
  if (empenho.IsEmpty() || empenho.FieldByName("ATIVO").AsInteger() == 0)
    Recusa(edtContaContabil, unificado ? "Conta Contábil Desativada!!" : "Empenho Desativado!!");
  if (empenho.FieldByName("TIPO_EMPENHO_FINANCEIRO").AsInteger() == 0)
    Recusa(edtContaContabil,
           unificado ? "Conta Contábil não ativada para Financeiro!!" : "Empenho não ativado para Financeiro!!");
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnEspecieCobrancaClick(TObject* /*Sender*/) {
  if (!btnEspecieCobranca->Enabled) return;
  const Variant escolha = PesquisaGlobal(kSqlPesquisaEspecieCobranca, 1, true);
  if (escolha.IsNullOrEmpty()) return;
  edtEspecieCobranca->SetText(escolha.AsString());
  edtEspecieCobrancaExit(edtEspecieCobranca);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtEspecieCobrancaExit(TObject* /*Sender*/) {
  const Variant codigo = Codigo(*edtEspecieCobranca);
  if (codigo.IsNull()) {
    lblEspecieCobranca->Caption = "< Todos >";
    return;
  }
  lblEspecieCobranca->Caption =
      Texto(BuscaValor("KORVA_FIN.Especie_Cobranca", "Descricao", "id_especie_cobranca", "", codigo));
  const std::string tipo = Texto(BuscaValor("korva_fin.especie_cobranca", "tipo", "id_especie_cobranca", "", codigo));
  const Variant bancoEspecie = BuscaValor("korva_fin.especie_cobranca", "codigo_banco", "id_especie_cobranca", "", codigo);
  LimpaContaCorrente();
  // A collection species of its own bank fixes the bank, unless the receivable goes through a
  // correspondent.
  const bool travaBanco = tipo == "CO" && Origem().FieldByName("BANCO_CORRESPONDENTE").IsNull();
  if (travaBanco) {
    edtBanco->SetText(Texto(bancoEspecie));
    edtBancoExit(edtBanco);
    edtBancoEnter(edtBanco);
  }
  edtBanco->Enabled = !travaBanco;
  btnBanco->Enabled = !travaBanco;
  edtBanco->Color = travaBanco ? clBtnFace : clWindow;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::LimpaContaCorrente() {
  edtContaCorrente->SetText("");
  lblContaCorrente->Caption = "";
  v_sequencial_conta_corrente = 0;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnBancoClick(TObject* /*Sender*/) {
  if (!btnBanco->Enabled) return;
  const Variant escolha = PesquisaGlobal(kSqlPesquisaBanco, 2, true);
  if (escolha.IsNullOrEmpty()) return;
  edtBancoEnter(edtBanco);
  edtBanco->SetText(escolha.AsString());
  edtBancoExit(edtBanco);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoEnter(TObject* /*Sender*/) {
  OldCodBanco = Vazio(*edtBanco) ? 0 : edtBanco->Value();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoExit(TObject* /*Sender*/) {
  const double banco = Vazio(*edtBanco) ? 0 : edtBanco->Value();
  if (banco == 0) {
    NewCodBanco = 0;
    lblBanco->Caption = "";
    Abort();
  }
  const Variant nome = BuscaValor("korva_fin.banco", "nome", "codigo_banco", "", Variant(banco));
  if (nome.IsNull()) {
    MessageDlg(kBancoInvalido, mtWarning, {mbOK});
    Abort();
  }
  lblBanco->Caption = Texto(nome);
  NewCodBanco = banco;
  const Variant proposta = ValorConfig("conta_corrente_titulo_receber");
  if (proposta.IsNullOrEmpty() || proposta.AsInteger() != 1 || NewCodBanco == OldCodBanco) return;
  // The bank's default account is proposed, when it belongs to the receivable's companies.
  std::vector<std::pair<std::string, Variant>> valores{{"BANCO", Variant(banco)}};
  const std::string sql = "SELECT /*PRG #6085*/ C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA, C.NOME "
                          "FROM korva_fin.banco B, korva_fin.conta_corrente C WHERE B.CODIGO_BANCO = :BANCO "
                          "AND C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE" +
                          RestricaoEmpresa(Origem().FieldByName("CODIGO_EMPRESA").Value(), valores);
  const auto conta = ConsultaSQL(sql, valores);
  if (conta->IsEmpty() || conta->FieldByName("NUMERO_CONTA").IsNull()) return;
  v_sequencial_conta_corrente = conta->FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat();
  edtContaCorrente->SetText(conta->FieldByName("NUMERO_CONTA").AsString());
  lblContaCorrente->Caption = conta->FieldByName("NOME").AsString();
}

Variant TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::pesquisaContaCorrente(int colunaRetorno) {
  std::vector<std::pair<std::string, Variant>> valores{{"BANCO", Codigo(*edtBanco)}};
  const std::string sql =
      std::string(kSqlPesquisaContaCorrente) + RestricaoEmpresa(Origem().FieldByName("CODIGO_EMPRESA_LOCAL").Value(), valores);
  return PesquisaGlobal(sql, colunaRetorno, true, valores);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaCorrenteClick(TObject* /*Sender*/) {
  if (!btnContaCorrente->Enabled) return;
  const Variant escolha = pesquisaContaCorrente(5);
  if (escolha.IsNullOrEmpty()) return;
  v_sequencial_conta_corrente = escolha.AsDouble();
  edtContaCorrente->SetText(
      Texto(BuscaValor("KORVA_FIN.CONTA_CORRENTE", "NUMERO_CONTA", "SEQUENCIAL_CONTA_CORRENTE", "", escolha)));
  lblContaCorrente->Caption = Texto(BuscaValor("KORVA_FIN.CONTA_CORRENTE", "NOME", "SEQUENCIAL_CONTA_CORRENTE", "", escolha));
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaCorrenteExit(TObject* /*Sender*/) {
  const std::string numero = Vazio(*edtContaCorrente) ? std::string() : FormatFloat("0", edtContaCorrente->Value());
  if (numero.empty()) {
    v_sequencial_conta_corrente = 0;
    lblContaCorrente->Caption = "";
    return;
  }
  try {
    std::vector<std::pair<std::string, Variant>> valores{{"BANCO", Codigo(*edtBanco)}, {"NUMERO", Variant(numero)}};
    const std::string sql = std::string(kSqlContaDoBanco) +
                            RestricaoEmpresa(Origem().FieldByName("CODIGO_EMPRESA_LOCAL").Value(), valores);
    const auto contas = ConsultaSQL(sql, valores);
    if (contas->RecordCount() < 2) {
      v_sequencial_conta_corrente =
          NumeroOuZero(BuscaValor("KORVA_FIN.CONTA_CORRENTE", "SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA", "", Variant(numero)));
      lblContaCorrente->Caption = Texto(BuscaValor("KORVA_FIN.CONTA_CORRENTE", "NOME", "NUMERO_CONTA", "", Variant(numero)));
      return;
    }
    MessageDlg("Existem várias contas correntes com o número informado..\r Informe a conta corrente desejada na "
               "pesquisa a seguir!",
               mtWarning, {mbOK});
    const Variant escolha = pesquisaContaCorrente(5);
    if (escolha.IsNullOrEmpty()) {
      edtContaCorrente->SetText("0");
      lblContaCorrente->Caption = "";
      v_sequencial_conta_corrente = 0;
      return;
    }
    v_sequencial_conta_corrente = escolha.AsDouble();
    lblContaCorrente->Caption =
        Texto(BuscaValor("KORVA_FIN.CONTA_CORRENTE", "NOME", "SEQUENCIAL_CONTA_CORRENTE", "", escolha));
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    LimpaContaCorrente();
    throw;
  }
}

// --- "&Gravar" and "&Desfazer" ---

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::AtualizaEstado() {
  const bool convertido = B_Gravar->Caption != "&Gravar";
  b_detalhe->Enabled = convertido;
  b_imprime->Enabled = convertido;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::B_GravarClick(TObject* /*Sender*/) {
  data::Query& origem = Origem();
  const Variant chave = origem.FieldByName("CHAVE").Value();
  if (B_Gravar->Caption == "&Gravar") {
    const Variant banco = Codigo(*edtBanco);
    if (banco.IsNull() || BuscaValor("korva_fin.banco", "codigo_banco", "codigo_banco", "", banco).IsNull())
      Recusa(edtBanco, kBancoInvalido);
    std::vector<std::pair<std::string, Variant>> valores{{"BANCO", banco},
                                                         {"NUMERO", Variant(FormatFloat("0", edtContaCorrente->Value()))}};
    const std::string sql = std::string(kSqlContaDoBanco) +
                            RestricaoEmpresa(origem.FieldByName("CODIGO_EMPRESA_LOCAL").Value(), valores);
    if (ConsultaSQL(sql, valores)->IsEmpty())
      Recusa(edtContaCorrente, "Número da conta inválido ou não pertence ao Banco! Verifique!");
    data::Query gera;
    gera.Name = "Q_GeraTituloComplementar";
    gera.SQL.SetText(kSqlGeraTituloComplementar);
    gera.ParamByName("p_sequencial_titulo_receber").SetValue(chave);
    gera.ParamByName("p_numero_titulo").SetAsString(edtTitulo->Text());
    gera.ParamByName("p_conta_contabil").SetValue(Codigo(*edtContaContabil));
    gera.ParamByName("p_especie_cobranca").SetValue(Codigo(*edtEspecieCobranca));
    gera.ParamByName("p_banco").SetValue(banco);
    gera.ParamByName("p_conta_corrente").SetAsFloat(v_sequencial_conta_corrente);
    gera.ParamByName("p_data_vencimento").SetAsDateTime(edtDataVencimento->Date());
    gera.ParamByName("p_origem_processo").SetAsString(v_origem_processo);
    gera.ParamByName("p_tipo_valor").SetAsString(cxRadioGroupValor->ItemIndex() == 1 ? "VT" : "VA");
    gera.ExecSQL();
    Q_TituloReceberGerado.Close();
    Q_TituloReceberGerado.Open();
    if (!Q_TituloReceberGerado.IsEmpty()) {
      MessageDlg("Conversão realizada com sucesso! Gerado a Chave " +
                     Q_TituloReceberGerado.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsString(),
                 mtInformation, {mbOK});
      B_Gravar->Caption = "&Desfazer";
      AtualizaEstado();
    }
    return;
  }
  if (MessageDlg("Deseja realmente desfazer a Conversão do Título?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  Q_VerificaBoleto.Close();
  Q_VerificaBoleto.ParamByName("sequencial_titulo_receber")
      .SetValue(Q_TituloReceberGerado.Active() && !Q_TituloReceberGerado.IsEmpty()
                    ? Q_TituloReceberGerado.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value()
                    : Variant::Null());
  Q_VerificaBoleto.Open();
  if (!Q_VerificaBoleto.IsEmpty()) {
    MessageDlg("Operação não permitida o boleto já foi impresso!", mtError, {mbOK});
    return;
  }
  data::Query exclui;
  exclui.Name = "Q_ExcluiTituloComplementar";
  exclui.SQL.SetText(kSqlExcluiTituloComplementar);
  exclui.ParamByName("p_sequencial_titulo_receber").SetValue(chave);
  exclui.ExecSQL();
  Q_TituloReceberGerado.Close();
  Q_TituloReceberGerado.Open();
  if (Q_TituloReceberGerado.IsEmpty()) {
    MessageDlg("Conversão desfeita com sucesso!", mtInformation, {mbOK});
    B_Gravar->Caption = "&Gravar";
    AtualizaEstado();
  }
}

// --- "&Detalhes" and "&Imprime" ---

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_detalheClick(TObject* /*Sender*/) {
  if (!b_detalhe->Enabled) return;
  Q_TituloReceberGerado.Close();
  Q_TituloReceberGerado.Open();
  Owned<TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza> visualiza(
      CreateOwned<TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza>(*this));
  visualiza->Exibe(DS_TituloReceberGerado);
}

std::string TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TipoParametrizacao(double ATituloReceber) {
  const Variant tipo = ValorSQL(
      "SELECT /*PRG #6085*/ CC.TIPO_REMESSA FROM korva_fin.conta_corrente CC, korva_fin.titulo_receber T "
      "WHERE CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE AND T.SEQUENCIAL_TITULO_RECEBER = :CHAVE",
      {{"CHAVE", Variant(ATituloReceber)}});
  return Trim(Texto(tipo));
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::habilitaQueriesPlugBoleto() {
  Q_ParametrosPlugBoleto.Close();
  Q_ParametrosPlugBoleto.Open();
  Q_Obs_Banco.Close();
  Q_Obs_Banco.Open();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::fechaQueriesPlugBoleto() {
  Q_ParametrosPlugBoleto.Close();
  Q_Obs_Banco.Close();
  Q_SolicitaPlugBoleto.Close();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormClose(TObject* /*Sender*/, TCloseAction& /*Action*/) {
  fechaQueriesPlugBoleto();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_imprimeClick(TObject* /*Sender*/) {
  if (!b_imprime->Enabled) return;
  ImprimeBoletoGerado();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::ImprimeBoletoGerado() {
  data::Query& origem = Origem();
  TF_Titulo_Receber_Novo_Detalhe& detalhe = Detalhe();
  detalhe.Q_ParametrosVenda.Close();
  detalhe.Q_ParametrosVenda.ParamByName("codigo_empresa").SetValue(origem.FieldByName("CODIGO_EMPRESA").Value());
  detalhe.Q_ParametrosVenda.Open();
  Q_TituloReceberGerado.Close();
  Q_TituloReceberGerado.Open();
  if (Q_TituloReceberGerado.IsEmpty()) return;
  const double gerado = Q_TituloReceberGerado.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat();
  Q_VerificaBoleto.Close();
  Q_VerificaBoleto.ParamByName("sequencial_titulo_receber").SetAsFloat(gerado);
  Q_VerificaBoleto.Open();
  if (!Q_VerificaBoleto.IsEmpty()) {
    const std::string tipo = TipoParametrizacao(gerado);
    if (tipo != "PM" && tipo != "PA") {
      Owned<edoc::TF_eDocImpressaoBoleto> impressao(CreateOwned<edoc::TF_eDocImpressaoBoleto>(*this));
      impressao->Empresa = origem.FieldByName("CODIGO_EMPRESA").AsFloat();
      impressao->ImprimeBoletoGerado(gerado, true);
      return;
    }
    habilitaQueriesPlugBoleto();
    IncluirBoletosPlugBoleto(Q_ParametrosPlugBoleto, Q_Obs_Banco, nullptr);
    Q_SolicitaPlugBoleto.Close();
    Q_SolicitaPlugBoleto.Open();
    ImprimirLoteBoletosPlugBoleto(&Q_SolicitaPlugBoleto, "Print", "", nullptr);
    return;
  }
  Owned<TF_Titulo_Receber_Novo_Detalhe_Boleto> boleto(CreateOwned<TF_Titulo_Receber_Novo_Detalhe_Boleto>(*this, lista_));
  const data::Field& correspondente = Q_TituloReceberGerado.FieldByName("SEQ_CONTA_CORRESPONDENTE");
  const double conta = correspondente.IsNull() ? Q_TituloReceberGerado.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat()
                                               : correspondente.AsFloat();
  if (!BoletoHomologado(Q_TituloReceberGerado.FieldByName("NUMERO_CONTA").AsString(), true, conta,
                        Q_TituloReceberGerado.FieldByName("ID_ESPECIE_COBRANCA").AsFloat()))
    return;
  boleto->setSequencialTitulo(gerado);
  boleto->habilitaOpcaoValorDocumento(!detalhe.Q_ParametrosVenda.IsEmpty() &&
                                      detalhe.Q_ParametrosVenda.FieldByName("DESCONTO_ABATIMENTO_BOLETO").AsInteger() == 1);
  boleto->ShowModal();
}

}  // namespace korva::finance

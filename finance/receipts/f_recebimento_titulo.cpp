#include "finance/receipts/f_recebimento_titulo.h"

#include "finance/receipts/f_recebimento_titulo_cheque.h"
#include "finance/receivables/f_titulo_receber_novo.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "finance/write_off/trabalho_recebimento.h"
#include "frame/forms/habilita_controles.h"
#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global2.h"
#include "frame/sorting/title_sort.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

TF_Recebimento_Titulo* F_Recebimento_Titulo = nullptr;

namespace {

const char* const kSqlLocal =
    "SELECT codigo_empresa, '(' || TO_CHAR(codigo_empresa, '09') || ') ' || razao_social RAZAO_SOCIAL\n"
    "  FROM korva_fis.empresa WHERE korva.PERMISSAO_EMPRESA(codigo_empresa) = 1\n"
    " ORDER BY 2";

const char* const kSqlEmpresa =
    "SELECT codigo_empresa, '(' || TO_CHAR(codigo_empresa, '09') || ') ' || razao_social RAZAO_SOCIAL\n"
    "  FROM korva_fis.empresa WHERE korva.PERMISSAO_EMPRESA(codigo_empresa) = 1\n"
    "UNION SELECT 0, '(0) ' || '<Todas> ' FROM dual\n"
    " ORDER BY 2";

// The open receivables of the local company at the base date.
const char* const kSqlTituloAberto =
    "SELECT V.*,\n"
    "  korva_fin.pkg_titulo_receber.VALOR_MULTA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MULTA,\n"
    "  korva_fin.pkg_titulo_receber.VALOR_MORA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MORA,\n"
    "  korva_fin.pkg_titulo_receber.VALOR_ATUALIZADO(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_ATUALIZADO\n"
    "FROM korva_fin.v_titulo_receber_aberto V\n"
    "WHERE V.CODIGO_EMPRESA = DECODE(:EMPRESA, 0, V.CODIGO_EMPRESA, :EMPRESA)\n"
    "AND V.CODIGO_EMPRESA_LOCAL = :LOCAL\n"
    "AND korva.PERMISSAO_EMPRESA(V.CODIGO_EMPRESA) = 1";

// The goods-return flow's own list: every local company when none is chosen.
const char* const kSqlTituloAbertoDevolucao =
    "SELECT /*PRG#4327*/ V.*,\n"
    "  korva_fin.pkg_titulo_receber.VALOR_MULTA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MULTA,\n"
    "  korva_fin.pkg_titulo_receber.VALOR_MORA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MORA,\n"
    "  korva_fin.pkg_titulo_receber.VALOR_ATUALIZADO(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_ATUALIZADO\n"
    "FROM korva_fin.v_titulo_receber_aberto V\n"
    "WHERE V.CODIGO_EMPRESA = DECODE(:EMPRESA, 0, V.CODIGO_EMPRESA, :EMPRESA)\n"
    "AND V.CODIGO_EMPRESA_LOCAL = DECODE(:LOCAL, 0, V.CODIGO_EMPRESA_LOCAL, :LOCAL)\n"
    "AND korva.PERMISSAO_EMPRESA(V.CODIGO_EMPRESA) = 1";

const char* const kSqlMovimento =
    "SELECT * FROM korva_fin.movimento_bancario WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :sequencial_movimento_bancario";

// ID_MOVIMENTO_BANCARIO is the payables side's name of the same key: it gets the same number.
const char* const kSqlInsereMovimento =
    "INSERT INTO korva_fin.movimento_bancario (ID_MOVIMENTO_BANCARIO, SEQUENCIAL_MOVIMENTO_BANCARIO,\n"
    "  SEQUENCIAL_COBRANCA, CODIGO_OBJETO_CUSTO, SEQUENCIAL_CONTA_CORRENTE, DATA, CODIGO_EMPENHO, CODIGO_HISTORICO,\n"
    "  CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, COMPLEMENTO, NOMINAL, VALOR, DATA_CONCILIACAO, ORIGEM, USUARIO_ESTORNO,\n"
    "  JUSTIFICATIVA_ESTORNO, DATA_ESTORNO, CODIGO_EMPRESA)\n"
    "VALUES (:SEQUENCIAL_MOVIMENTO_BANCARIO, :SEQUENCIAL_MOVIMENTO_BANCARIO, :SEQUENCIAL_COBRANCA,\n"
    "  :CODIGO_OBJETO_CUSTO, :SEQUENCIAL_CONTA_CORRENTE, TRUNC(:DATA), :CODIGO_EMPENHO, :CODIGO_HISTORICO,\n"
    "  :CODIGO_ESPECIE_MOVIMENTO, :DOCUMENTO, :COMPLEMENTO, :NOMINAL, :VALOR, TRUNC(:DATA_CONCILIACAO), :ORIGEM,\n"
    "  :USUARIO_ESTORNO, :JUSTIFICATIVA_ESTORNO, TRUNC(:DATA_ESTORNO), :CODIGO_EMPRESA)";

const char* const kSqlAlteraMovimento =
    "UPDATE korva_fin.movimento_bancario SET SEQUENCIAL_MOVIMENTO_BANCARIO = :SEQUENCIAL_MOVIMENTO_BANCARIO,\n"
    "  SEQUENCIAL_COBRANCA = :SEQUENCIAL_COBRANCA, CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO,\n"
    "  SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE, DATA = TRUNC(:DATA), CODIGO_EMPENHO = :CODIGO_EMPENHO,\n"
    "  CODIGO_HISTORICO = :CODIGO_HISTORICO, CODIGO_ESPECIE_MOVIMENTO = :CODIGO_ESPECIE_MOVIMENTO,\n"
    "  DOCUMENTO = :DOCUMENTO, COMPLEMENTO = :COMPLEMENTO, NOMINAL = :NOMINAL, VALOR = :VALOR,\n"
    "  DATA_CONCILIACAO = TRUNC(:DATA_CONCILIACAO), ORIGEM = :ORIGEM, USUARIO_ESTORNO = :USUARIO_ESTORNO,\n"
    "  JUSTIFICATIVA_ESTORNO = :JUSTIFICATIVA_ESTORNO, DATA_ESTORNO = TRUNC(:DATA_ESTORNO)\n"
    "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO";

const char* const kSqlInsereCheque =
    "INSERT INTO korva_fin.cheque_pre (SEQUENCIAL_CHEQUE_PRE, SEQUENCIAL_COBRANCA, CODIGO_CLIENTE, CODIGO_EMPENHO,\n"
    "  CODIGO_TIPO_BAIXA, CODIGO_BANCO, CODIGO_AGENCIA, NUMERO_CONTA, NUMERO_CHEQUE, TIPO_PESSOA, CPF, VALOR, DATA,\n"
    "  VENCIMENTO_ORIGINAL, VENCIMENTO, DATA_DEVOLUCAO, NUMERO_COBRANCA, ACRESCIMO, DESCONTO, CODIGO_EMPRESA,\n"
    "  SEQUENCIAL_AGENCIA, PORTADOR, CODIGO_REPRESENTANTE, CODIGO_EMPRESA_LOCAL, SEQUENCIAL_CONTA_CORRENTE,\n"
    "  SEQUENCIAL_ESPECIE_TITULO, CODIGO_BARRA)\n"
    "VALUES (:SEQUENCIAL_CHEQUE_PRE, :SEQUENCIAL_COBRANCA, :CODIGO_CLIENTE, :CODIGO_EMPENHO, :CODIGO_TIPO_BAIXA,\n"
    "  :CODIGO_BANCO, :CODIGO_AGENCIA, :NUMERO_CONTA, :NUMERO_CHEQUE, :TIPO_PESSOA, :CPF, :VALOR, TRUNC(:DATA),\n"
    "  TRUNC(:VENCIMENTO_ORIGINAL), TRUNC(:VENCIMENTO), TRUNC(:DATA_DEVOLUCAO), NVL(:NUMERO_COBRANCA, 0), :ACRESCIMO,\n"
    "  :DESCONTO, :CODIGO_EMPRESA, :SEQUENCIAL_AGENCIA, :PORTADOR, :CODIGO_REPRESENTANTE, :CODIGO_EMPRESA_LOCAL,\n"
    "  :SEQUENCIAL_CONTA_CORRENTE, :SEQUENCIAL_ESPECIE_TITULO, :CODIGO_BARRA)";

const char* const kSqlAlteraCheque =
    "UPDATE korva_fin.cheque_pre SET SEQUENCIAL_CHEQUE_PRE = :SEQUENCIAL_CHEQUE_PRE,\n"
    "  SEQUENCIAL_COBRANCA = :SEQUENCIAL_COBRANCA, CODIGO_CLIENTE = :CODIGO_CLIENTE, CODIGO_EMPENHO = :CODIGO_EMPENHO,\n"
    "  CODIGO_TIPO_BAIXA = :CODIGO_TIPO_BAIXA, CODIGO_BANCO = :CODIGO_BANCO, CODIGO_AGENCIA = :CODIGO_AGENCIA,\n"
    "  NUMERO_CONTA = :NUMERO_CONTA, NUMERO_CHEQUE = :NUMERO_CHEQUE, TIPO_PESSOA = :TIPO_PESSOA, CPF = :CPF,\n"
    "  VALOR = :VALOR, DATA = TRUNC(:DATA), VENCIMENTO_ORIGINAL = TRUNC(:VENCIMENTO_ORIGINAL),\n"
    "  VENCIMENTO = TRUNC(:VENCIMENTO), DATA_DEVOLUCAO = TRUNC(:DATA_DEVOLUCAO),\n"
    "  NUMERO_COBRANCA = NVL(:NUMERO_COBRANCA, 0), ACRESCIMO = :ACRESCIMO, DESCONTO = :DESCONTO,\n"
    "  SEQUENCIAL_AGENCIA = :SEQUENCIAL_AGENCIA, PORTADOR = :PORTADOR, CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE,\n"
    "  SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO, CODIGO_BARRA = :CODIGO_BARRA\n"
    "WHERE SEQUENCIAL_CHEQUE_PRE = :OLD_SEQUENCIAL_CHEQUE_PRE";

const char* const kSqlTipoBaixa =
    "SELECT codigo_tipo_baixa, descricao FROM korva_fin.tipo_baixa\n"
    " WHERE Tipo IN ('C', 'B', 'N', 'D', 'F', 'V') AND RECEBER = 1\n"
    "   AND korva_fin.pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1\n"
    "UNION SELECT 0, '<Todos>' FROM dual\n"
    " ORDER BY 1";

const char* const kFormatoValor = "##,###,##0.00";

void Formata(data::DataSet& dataSet, std::initializer_list<const char*> campos, const char* formato) {
  for (const char* campo : campos) {
    if (auto* field = dataSet.FindField(campo)) field->DisplayFormat = formato;
  }
}

std::string Aparado(const TEdit* edit) { return Trim(edit->Text()); }

}  // namespace

KORVA_REGISTER_FORM(TF_Recebimento_Titulo);

TF_Recebimento_Titulo::TF_Recebimento_Titulo(TComponent* owner) : TF_Single_Form(owner) {
  Caption = "Liquidação de Títulos";
  Width = 792;
  Height = 558;
  b_detalhes = AddToolbarButton(*this, ToolBar1, "b_detalhes", "&Detalhes");
  BuildDados();
  BuildDadosLiquidados();
  BuildFiltro();
  BuildPendentes();
  BuildLiquidados();

  // Creation: the base SQL texts are kept and the session's work table is emptied.
  TF_Single_Form::FormCreate(this);
  sql_anterior_titulo = Q_Titulo_Aberto.SQL.Text();
  sql_anterior = Q_Recebimento_Titulo.SQL.Text();
  sql_anterior_cheque = Q_Cheque_Pre.SQL.Text();
  RecriaWorkRecebimento();
}

TF_Recebimento_Titulo::~TF_Recebimento_Titulo() {
  if (F_Recebimento_Titulo == this) F_Recebimento_Titulo = nullptr;
}

std::string TF_Recebimento_Titulo::SqlLinhasRecebimento(const std::string& tabela, bool completa) {
  return "SELECT WORK_RECEBIMENTO.*, T.CODIGO_CLIENTE, T.CODIGO_EMPENHO, T.CODIGO_EMPRESA,\n" +
         std::string(completa ? "  T.CODIGO_INDICE,\n" : "") +
         "  T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.DATA_DESCONTO, T.DESCONTO, T.VALOR, T.CODIGO_REPRESENTANTE,\n" +
         std::string(completa ? "  T.ID_ESPECIE_COBRANCA,\n" : "") +
         "  E.CODIGO_ESPECIE, CA1.CONTA CONTA_CA1, CA2.CONTA CONTA_CA2, CD1.CONTA CONTA_CD1, CD2.CONTA CONTA_CD2,\n"
         "  korva_fin.pkg_titulo_receber.VALOR_ABERTO(WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO,\n"
         "  NVL(WORK_RECEBIMENTO.ACRESCIMO1 + WORK_RECEBIMENTO.ACRESCIMO2, 0) ACRESCIMOS,\n"
         "  NVL(WORK_RECEBIMENTO.DESCONTO1 + WORK_RECEBIMENTO.DESCONTO2, 0) DESCONTOS\n"
         "FROM " + tabela + " WORK_RECEBIMENTO, korva_fin.titulo_receber T, korva_fin.especie_titulo E,\n"
         "  korva_fis.conta_contabil CA1, korva_fis.conta_contabil CA2, korva_fis.conta_contabil CD1,\n"
         "  korva_fis.conta_contabil CD2\n"
         "WHERE T.SEQUENCIAL_TITULO_RECEBER = WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER\n"
         "AND E.SEQUENCIAL_ESPECIE_TITULO (+) = T.SEQUENCIAL_ESPECIE_TITULO\n"
         "AND CA1.CODIGO_CONTA_CONTABIL (+) = WORK_RECEBIMENTO.CONTA_ACRESCIMO1\n"
         "AND CA2.CODIGO_CONTA_CONTABIL (+) = WORK_RECEBIMENTO.CONTA_ACRESCIMO2\n"
         "AND CD1.CODIGO_CONTA_CONTABIL (+) = WORK_RECEBIMENTO.CONTA_DESCONTO1\n"
         "AND CD2.CODIGO_CONTA_CONTABIL (+) = WORK_RECEBIMENTO.CONTA_DESCONTO2\n";
}

void TF_Recebimento_Titulo::BuildDados() {
  Q_Local.Name = "Q_Local";
  Q_Local.SQL.SetText(kSqlLocal);
  DS_Local.SetDataSet(&Q_Local);
  Q_Empresa.Name = "Q_Empresa";
  Q_Empresa.SQL.SetText(kSqlEmpresa);
  DS_Empresa.SetDataSet(&Q_Empresa);

  Q_Titulo_Aberto.Name = "Q_Titulo_Aberto";
  Q_Titulo_Aberto.SQL.SetText(kSqlTituloAberto);
  Q_Titulo_Aberto.SetCachedUpdates(true);
  Q_Titulo_Aberto.AfterOpen = [this](data::DataSet& ds) { Q_Titulo_AbertoAfterOpen(ds); };
  DS_Titulo_Aberto.SetDataSet(&Q_Titulo_Aberto);

  Q_Recebimento_Titulo.Name = "Q_Recebimento_Titulo";
  Q_Recebimento_Titulo.SQL.SetText(SqlLinhasRecebimento("WORK_RECEBIMENTO", true) +
                                   "AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER > 0\n"
                                   "AND WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO > 0\n"
                                   "AND WORK_RECEBIMENTO.SEQUENCIAL_CHEQUE_PRE > 0");
  Q_Recebimento_Titulo.SetCachedUpdates(true);
  Q_Recebimento_Titulo.AfterOpen = [](data::DataSet& ds) {
    Formata(ds, {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "VALOR",
                 "VALOR_ABERTO", "ACRESCIMOS", "DESCONTOS"},
            kFormatoValor);
  };
  Q_Recebimento_Titulo.BeforePost = [this](data::DataSet& ds) { Q_Recebimento_TituloBeforePost(ds); };
  PreparaAtualizacaoTrabalho();
  DS_Recebimento_Titulo.SetDataSet(&Q_Recebimento_Titulo);

  Q_Movimento.Name = "Q_Movimento";
  Q_Movimento.SQL.SetText(kSqlMovimento);
  Q_Movimento.SetCachedUpdates(true);
  U_Movimento.InsertSQL.SetText(kSqlInsereMovimento);
  U_Movimento.ModifySQL.SetText(kSqlAlteraMovimento);
  U_Movimento.DeleteSQL.SetText(
      "DELETE FROM korva_fin.movimento_bancario WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO");
  Q_Movimento.SetUpdateObject(&U_Movimento);
  Q_Movimento.AfterInsert = [this](data::DataSet& ds) { Q_MovimentoAfterInsert(ds); };

  Q_Cheque_Pre.Name = "Q_Cheque_Pre";
  // The cheques of this receipt, and those of the titles' customers that no receipt took: left by a
  // receipt that was not concluded (a clerk's program ended with the cheque dialog open), shown for
  // the clerk to use or delete.
  Q_Cheque_Pre.SQL.SetText(
      "SELECT C.* FROM korva_fin.v_cheque_pre C WHERE (TRUNC(C.DATA) = :DATA AND C.SEQUENCIAL_CHEQUE_PRE > "
      ":ultima_sequence) OR (" + std::string(kChequeSemRecebimento) + " AND C.CODIGO_CLIENTE IN (SELECT "
      "T.CODIGO_CLIENTE FROM WORK_RECEBIMENTO W, korva_fin.titulo_receber T WHERE T.SEQUENCIAL_TITULO_RECEBER = "
      "W.SEQUENCIAL_TITULO_RECEBER AND T.CODIGO_EMPRESA = C.CODIGO_EMPRESA))");
  Q_Cheque_Pre.SetCachedUpdates(true);
  U_Cheque_Pre.InsertSQL.SetText(kSqlInsereCheque);
  U_Cheque_Pre.ModifySQL.SetText(kSqlAlteraCheque);
  // A cheque another clerk's receipt has taken meanwhile is not deleted from under it.
  U_Cheque_Pre.DeleteSQL.SetText(
      "DELETE FROM korva_fin.cheque_pre WHERE SEQUENCIAL_CHEQUE_PRE = :OLD_SEQUENCIAL_CHEQUE_PRE AND NOT EXISTS "
      "(SELECT 1 FROM korva_fin.link_recebimento_cheque L WHERE L.SEQUENCIAL_CHEQUE_PRE = :OLD_SEQUENCIAL_CHEQUE_PRE)");
  Q_Cheque_Pre.SetUpdateObject(&U_Cheque_Pre);
  Q_Cheque_Pre.AfterOpen = [](data::DataSet& ds) {
    Formata(ds, {"VALOR", "VALOR_BAIXADO", "ACRESCIMO", "DESCONTO"}, kFormatoValor);
  };
  Q_Cheque_Pre.BeforeInsert = [this](data::DataSet& ds) { Q_Cheque_PreBeforeInsert(ds); };
  Q_Cheque_Pre.AfterInsert = [this](data::DataSet& ds) { Q_Cheque_PreAfterInsert(ds); };
  Q_Cheque_Pre.BeforePost = [this](data::DataSet& ds) { Q_Cheque_PreBeforePost(ds); };
  DS_Cheque_Pre.SetDataSet(&Q_Cheque_Pre);

  Q_Tipo_Baixa.Name = "Q_Tipo_Baixa";
  Q_Tipo_Baixa.SQL.SetText(kSqlTipoBaixa);
  DS_Tipo_Baixa.SetDataSet(&Q_Tipo_Baixa);
}

void TF_Recebimento_Titulo::BuildFiltro() {
  PanelFiltro = Add<TPanel>("PanelFiltro");
  PanelFiltro->Align = alTop;
  PopupFiltro = Add<TPopupMenu>("PopupFiltro");
  ExecutaConsulta1 = AddMenuItem(*this, "ExecutaConsulta1", PopupFiltro, "Executa Consulta", "F9");
  PanelFiltro->PopupMenu = PopupFiltro;

  Add<TLabel>("Label1", PanelFiltro)->Caption = "&Local";
  DBLookupComboBox1 = Add<TDBLookupComboBox>("DBLookupComboBox1", PanelFiltro);
  DBLookupComboBox1->ListSource = &DS_Local;
  DBLookupComboBox1->KeyField = "CODIGO_EMPRESA";
  DBLookupComboBox1->ListField = "RAZAO_SOCIAL";
  Add<TLabel>("Label3", PanelFiltro)->Caption = "&Empresa";
  DBLookupComboBox3 = Add<TDBLookupComboBox>("DBLookupComboBox3", PanelFiltro);
  DBLookupComboBox3->ListSource = &DS_Empresa;
  DBLookupComboBox3->KeyField = "CODIGO_EMPRESA";
  DBLookupComboBox3->ListField = "RAZAO_SOCIAL";
  Add<TLabel>("Label5", PanelFiltro)->Caption = "Da&ta Base";
  DataBase = Add<TDateEdit>("DataBase", PanelFiltro);
  Add<TLabel>("Label7", PanelFiltro)->Caption = "&Critério";
  ComboBox1 = Add<TComboBox>("ComboBox1", PanelFiltro);
  ComboBox1->Style = csDropDownList;
  for (const char* item : {"Chave", "Número Título", "Cliente", "Período", "Código Barras", "Representante"})
    ComboBox1->Items.Add(item);
  pnlCriterioChave = Add<TPanel>("pnlCriterioChave", PanelFiltro);
  Add<TLabel>("LabelCriterioChave", pnlCriterioChave)->Caption = ComboBox1->Items[kCriterioChave];
  Edit1 = Add<TEdit>("Edit1", pnlCriterioChave);
  PopupEdit1 = Add<TPopupMenu>("PopupEdit1");
  InsereTitulos1 = AddMenuItem(*this, "InsereTitulos1", PopupEdit1, "Insere Títulos", "Ins");
  Edit1->PopupMenu = PopupEdit1;
  pnlCriterioNumero = Add<TPanel>("pnlCriterioNumero", PanelFiltro);
  LabelCriterioNumero = Add<TLabel>("LabelCriterioNumero", pnlCriterioNumero);
  LabelCriterioNumero->Caption = ComboBox1->Items[kCriterioNumero];
  Edit4 = Add<TEdit>("Edit4", pnlCriterioNumero);
  PopupEdit4 = Add<TPopupMenu>("PopupEdit4");
  InsereTtulos1 = AddMenuItem(*this, "InsereTtulos1", PopupEdit4, "Insere Títulos", "Ins");
  Edit4->PopupMenu = PopupEdit4;
  pnlCriterioPeriodo = Add<TPanel>("pnlCriterioPeriodo", PanelFiltro);
  Add<TLabel>("LabelCriterioPeriodo", pnlCriterioPeriodo)->Caption = ComboBox1->Items[kCriterioPeriodo];
  DateEdit1 = Add<TDateEdit>("DateEdit1", pnlCriterioPeriodo);
  Add<TLabel>("LabelPeriodoAte", pnlCriterioPeriodo)->Caption = "a";
  DateEdit2 = Add<TDateEdit>("DateEdit2", pnlCriterioPeriodo);
  pnlCriterioPessoa = Add<TPanel>("pnlCriterioPessoa", PanelFiltro);
  LabelCriterioPessoa = Add<TLabel>("LabelCriterioPessoa", pnlCriterioPessoa);
  LabelCriterioPessoa->Caption = ComboBox1->Items[kCriterioCliente];
  Edit2 = Add<TEdit>("Edit2", pnlCriterioPessoa);
  b_cliente = Add<TSpeedButton>("b_cliente", pnlCriterioPessoa);
  Label2 = Add<TLabel>("Label2", pnlCriterioPessoa);
  Label6 = Add<TLabel>("Label6", pnlCriterioPessoa);
  Label6->Caption = "Mês &Vencimento";
  Edit_Mes = Add<TEdit>("Edit_Mes", pnlCriterioPessoa);
  Edit_Mes->SetText("0");
  b_executa = Add<TSpeedButton>("b_executa", PanelFiltro);
  b_executa->Caption = "Executa";

  ExecutaConsulta1->OnClick = [this](TObject* s) { ExecutaConsulta1Click(s); };
  DBLookupComboBox1->OnChange = [this](TObject* s) { DBLookupComboBox1CloseUp(s); };
  DBLookupComboBox1->OnExit = [this](TObject* s) { DBLookupComboBox1CloseUp(s); };
  DataBase->OnEnter = [this](TObject* s) { DataBaseEnter(s); };
  DataBase->OnExit = [this](TObject* s) { DataBaseExit(s); };
  ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
  Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
  InsereTitulos1->OnClick = [this](TObject* s) { InsereTitulos1Click(s); };
  Edit4->OnExit = [this](TObject* s) { Edit4Exit(s); };
  InsereTtulos1->OnClick = [this](TObject* s) { InsereTtulos1Click(s); };
  b_executa->OnClick = [this](TObject* s) { b_executaClick(s); };
  Edit2->OnExit = [this](TObject* s) { Edit2Exit(s); };
  Edit2->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { Edit2KeyDown(s, k, sh); };
  b_cliente->OnClick = [this](TObject* s) { b_clienteClick(s); };
  Edit_Mes->OnExit = [this](TObject* s) { Edit_MesExit(s); };
  b_detalhes->OnClick = [this](TObject* s) { b_detalhesClick(s); };
}

void TF_Recebimento_Titulo::BuildPendentes() {
  PageControl1 = Add<TPageControl>("PageControl1");
  PageControl1->Align = alClient;
  TabPendentes = Add<TTabSheet>("TabPendentes", PageControl1);
  TabPendentes->Caption = "Títulos Pendentes";
  TabLiquidados = Add<TTabSheet>("TabLiquidados", PageControl1);
  TabLiquidados->Caption = "Títulos Liquidados";
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };

  Add<TLabel>("Label8", TabPendentes)->Caption = "T&ipo Baixa";
  Edit3 = Add<TEdit>("Edit3", TabPendentes);
  Edit3->SetText("0");
  b_tipobaixa = Add<TSpeedButton>("b_tipobaixa", TabPendentes);
  Label4 = Add<TLabel>("Label4", TabPendentes);
  b_baixar = Add<TButton>("b_baixar", TabPendentes);
  b_baixar->Caption = "&Baixar";
  DBGrid3 = Add<TDBGrid>("DBGrid3", TabPendentes);
  DBGrid3->Align = alClient;
  DBGrid3->ReadOnly = true;
  DBGrid3->SetDataSource(&DS_Titulo_Aberto);
  DBGrid3->AddColumn("CODIGO_EMPRESA", "Empresa", 50);
  DBGrid3->AddColumn("SEQUENCIAL_TITULO_RECEBER", "Chave", 60);
  DBGrid3->AddColumn("CODIGO_ESPECIE", "Espécie", 50);
  DBGrid3->AddColumn("NUMERO_TITULO", "Título", 90);
  DBGrid3->AddColumn("DESCRICAO", "Favorecido", 200);
  DBGrid3->AddColumn("DATA_VENCIMENTO", "Vencimento", 75);
  DBGrid3->AddColumn("VALOR", "Valor", 80);
  DBGrid3->AddColumn("VALOR_ABERTO", "Valor Aberto", 80).Color = clInfoBk;
  DBGrid3->AddColumn("VALOR_ATUALIZADO", "Valor Atualizado", 90).Color = clInfoBk;

  Edit3->OnExit = [this](TObject* s) { Edit3Exit(s); };
  Edit3->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { Edit3KeyDown(s, k, sh); };
  b_tipobaixa->OnClick = [this](TObject* s) { b_tipobaixaClick(s); };
  b_baixar->OnClick = [this](TObject* s) { b_baixarClick(s); };
  DBGrid3->OnDblClick = [this](TObject* s) { DBGrid3DblClick(s); };
  DBGrid3->OnTitleClick = [this](TColumn* c) { DBGrid3TitleClick(c); };
}

// --- showing ---

void TF_Recebimento_Titulo::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  PageControl1->SetActivePage(TabPendentes);
  Q_Empresa.Open();
  if (devolucao) {
    b_executaClick(b_executa);
  } else {
    Q_Local.Open();
    DBLookupComboBox1->SetKeyValue(EmpresaAtual());
    DBLookupComboBox3->SetKeyValue(Variant(0));
    DataBase->SetDate(Date());
    ComboBox1->SetItemIndex(kCriterioChave);
    Edit1->Show();
    for (TControl* c : std::initializer_list<TControl*>{DateEdit1, DateEdit2, b_executa, Label2, Edit2, Edit_Mes,
                                                        Label6, Edit4, b_cliente})
      c->Hide();
    MostraPainelCriterio();
    b_detalhes->Enabled = false;
    b_baixar->Enabled = false;
  }
  const Variant cancelar = BuscaValor("korva_rh.funcionario", "NVL(cancelar_liquidacao, 0)", "username", "", Variant(UsuarioAtual()));
  permite_cancelar = cancelar.IsNullOrEmpty() ? 0 : cancelar.AsInteger();
  if (!devolucao && DataBase->CanFocus()) DataBase->SetFocus();
}

// --- filter panel ---

double TF_Recebimento_Titulo::LocalDaLista() const {
  if (devolucao) {
    return Q_Titulo_Aberto.Active() && !Q_Titulo_Aberto.IsEmpty()
               ? Q_Titulo_Aberto.FieldByName("CODIGO_EMPRESA_LOCAL").AsFloat()
               : 0.0;
  }
  const Variant local = DBLookupComboBox1->KeyValue();
  return local.IsNullOrEmpty() ? 0.0 : local.AsDouble();
}

double TF_Recebimento_Titulo::EmpresaBaixa() const { return LocalDaLista(); }

void TF_Recebimento_Titulo::DBLookupComboBox1CloseUp(TObject* /*Sender*/) {
  TControl* proximo = ActiveControl();
  for (TControl* data : std::initializer_list<TControl*>{DataBase, DateEdit1, DateEdit2, AdrockDateTimeEdit1,
                                                         AdrockDateTimeEdit2})
    if (proximo == data) return;
  DBLookupComboBox3->SetKeyValue(DBLookupComboBox1->KeyValue());
}

void TF_Recebimento_Titulo::ComboBox1Change(TObject* /*Sender*/) {
  clausula_in_titulo.clear();
  Q_Titulo_Aberto.Close();
  const int criterio = ComboBox1->ItemIndex();
  auto mostra = [](std::initializer_list<TControl*> controles, bool visivel) {
    for (TControl* c : controles) c->Visible = visivel;
  };
  switch (criterio) {
    case kCriterioChave:
      Edit1->SetText("");
      Edit1->Show();
      mostra({DateEdit1, DateEdit2, b_executa, Label2, Edit2, b_cliente, Edit4, Label6, Edit_Mes}, false);
      break;
    case kCriterioNumero:
    case kCriterioCodigoBarras:
      Edit4->SetText("");
      Edit4->Show();
      mostra({DateEdit1, DateEdit2, b_executa, Label2, Edit2, b_cliente, Edit1, Label6, Edit_Mes}, false);
      break;
    case kCriterioPeriodo:
      DateEdit1->SetText("");
      DateEdit2->SetText("");
      mostra({DateEdit1, DateEdit2, b_executa}, true);
      b_executa->Left = 461;
      b_executa->Top = 73;
      mostra({Edit1, Edit4, Label2, Edit2, b_cliente, Label6, Edit_Mes}, false);
      break;
    default:  // Cliente, Representante
      Label2->Caption = "";
      Label2->Top = 76;
      Edit2->SetText("0");
      Edit2->Top = 73;
      b_cliente->Top = 73;
      mostra({Label2, Edit2, b_cliente, Label6, Edit_Mes, b_executa}, true);
      b_executa->Left = 238;
      b_executa->Top = 97;
      mostra({DateEdit1, DateEdit2, Edit1, Edit4}, false);
      break;
  }
  MostraPainelCriterio();
  b_detalhes->Enabled = false;
}

void TF_Recebimento_Titulo::MostraPainelCriterio() {
  const int criterio = ComboBox1->ItemIndex();
  pnlCriterioChave->Visible = criterio == kCriterioChave;
  pnlCriterioNumero->Visible = criterio == kCriterioNumero || criterio == kCriterioCodigoBarras;
  pnlCriterioPeriodo->Visible = criterio == kCriterioPeriodo;
  pnlCriterioPessoa->Visible = criterio == kCriterioCliente || criterio == kCriterioRepresentante;
  if (pnlCriterioNumero->Visible) LabelCriterioNumero->Caption = ComboBox1->Items[criterio];
  if (pnlCriterioPessoa->Visible) LabelCriterioPessoa->Caption = ComboBox1->Items[criterio];
}

void TF_Recebimento_Titulo::AbreListaComClausula() {
  Q_Titulo_Aberto.Close();
  Q_Titulo_Aberto.SQL.SetText(sql_anterior_titulo);
  Q_Titulo_Aberto.SQL.Add("AND SEQUENCIAL_TITULO_RECEBER IN (" + clausula_in_titulo + ")");
  Q_Titulo_Aberto.ParamByName("EMPRESA").SetValue(DBLookupComboBox3->KeyValue());
  Q_Titulo_Aberto.ParamByName("LOCAL").SetAsFloat(LocalDaLista());
  Q_Titulo_Aberto.ParamByName("DATA_BASE").SetAsDateTime(DataBase->Date());
  Q_Titulo_Aberto.Open();
}

void TF_Recebimento_Titulo::AdicionaTitulo(const Variant& chave) {
  // The key came from the database as a number: it is written into the statement as digits.
  const std::string texto = FormatFloat("0", chave.AsDouble());
  clausula_in_titulo += (clausula_in_titulo.empty() ? "" : ",") + texto;
  AbreListaComClausula();
}

std::string TF_Recebimento_Titulo::CondicaoEmpresaLocal() const {
  // Both companies are numbers of the screen's own lookups, written into the condition as digits.
  const Variant filtro = DBLookupComboBox3->KeyValue();
  const std::string empresa = FormatFloat("0", filtro.IsNullOrEmpty() ? 0.0 : filtro.AsDouble());
  return "codigo_empresa = DECODE(" + empresa + ", 0, codigo_empresa, " + empresa +
         ") AND codigo_empresa_local = " + FormatFloat("0", LocalDaLista());
}

void TF_Recebimento_Titulo::Edit1Exit(TObject* /*Sender*/) {
  const int chave = StrToIntDef(Aparado(Edit1), 0);
  if (chave == 0) return;
  const Variant achado = BuscaValor("korva_fin.titulo_receber", "sequencial_titulo_receber",
                                    "sequencial_titulo_receber", CondicaoEmpresaLocal() + " AND data_baixa IS NULL",
                                    Variant(chave));
  if (achado.IsNullOrEmpty()) {
    MessageDlg("Título receber inexistente nesta empresa ou já liquidado !", mtError, {mbOK});
    if (Edit1->CanFocus()) Edit1->SetFocus();
    Abort();
  }
  AdicionaTitulo(achado);
  Edit1->SetText("");
  if (Edit1->CanFocus()) Edit1->SetFocus();
}

void TF_Recebimento_Titulo::InsereTitulos1Click(TObject* Sender) {
  Edit1Exit(Sender);
  if (Edit1->CanFocus()) Edit1->SetFocus();
}

void TF_Recebimento_Titulo::Edit4Exit(TObject* /*Sender*/) {
  const std::string texto = Aparado(Edit4);
  if (texto.empty()) return;
  const std::string condicao = CondicaoEmpresaLocal();
  Variant achado;
  if (ComboBox1->ItemIndex() == kCriterioCodigoBarras) {
    achado = BuscaValor("korva_fin.titulo_receber", "sequencial_titulo_receber", "numero_titulo_banco", condicao,
                        Variant(texto));
    if (achado.IsNullOrEmpty()) {
      MessageDlg("Título receber inexistente nesta empresa!", mtError, {mbOK});
      if (Edit4->CanFocus()) Edit4->SetFocus();
      Abort();
    }
  } else {
    achado = BuscaValor("korva_fin.titulo_receber", "sequencial_titulo_receber", "numero_titulo",
                        condicao + " AND data_baixa IS NULL", Variant(texto));
    if (achado.IsNullOrEmpty()) {
      MessageDlg("Título receber inexistente nesta empresa ou já liquidado!", mtError, {mbOK});
      if (Edit4->CanFocus()) Edit4->SetFocus();
      Abort();
    }
  }
  AdicionaTitulo(achado);
  Edit4->SetText("");
  if (Edit4->CanFocus()) Edit4->SetFocus();
}

void TF_Recebimento_Titulo::InsereTtulos1Click(TObject* Sender) {
  Edit4Exit(Sender);
  if (Edit4->CanFocus()) Edit4->SetFocus();
}

void TF_Recebimento_Titulo::b_executaClick(TObject* /*Sender*/) {
  Q_Titulo_Aberto.Close();
  Q_Titulo_Aberto.SQL.Clear();
  Q_Titulo_Aberto.SQL.SetText(devolucao ? std::string(kSqlTituloAbertoDevolucao) : sql_anterior_titulo);
  const int criterio = ComboBox1->ItemIndex();
  if (criterio != kCriterioCliente && criterio != kCriterioRepresentante) {
    Q_Titulo_Aberto.SQL.Add(" AND (DATA_VENCIMENTO BETWEEN :INICIAL AND :FINAL) ");
    if (DateEdit2->Date() < DateEdit1->Date()) {
      MessageDlg("Data Inicial não pode ser maior que Data Final !", mtError, {mbOK});
      DateEdit1->SetText("");
      if (DateEdit1->CanFocus()) DateEdit1->SetFocus();
      return;
    }
    Q_Titulo_Aberto.ParamByName("INICIAL").SetAsDateTime(DateEdit1->Date());
    Q_Titulo_Aberto.ParamByName("FINAL").SetAsDateTime(DateEdit2->Date());
    Q_Titulo_Aberto.ParamByName("EMPRESA").SetValue(DBLookupComboBox3->KeyValue());
    Q_Titulo_Aberto.ParamByName("LOCAL").SetAsFloat(LocalDaLista());
    Q_Titulo_Aberto.ParamByName("DATA_BASE").SetAsDateTime(DataBase->Date());
    Q_Titulo_Aberto.Open();
  } else if (StrToIntDef(Aparado(Edit2), 0) != 0) {
    Q_Titulo_Aberto.SQL.Add(criterio == kCriterioCliente ? "AND CODIGO_CLIENTE = :codigo "
                                                         : "AND CODIGO_REPRESENTANTE = :codigo ");
    Q_Titulo_Aberto.SQL.Add("AND TO_CHAR(Data_Vencimento, 'MM') = DECODE( :MES, 0, TO_CHAR(Data_Vencimento, 'MM'), :MES ) ");
    Q_Titulo_Aberto.ParamByName("codigo").SetAsInteger(StrToIntDef(Aparado(Edit2), 0));
    Q_Titulo_Aberto.ParamByName("EMPRESA").SetValue(DBLookupComboBox3->KeyValue());
    Q_Titulo_Aberto.ParamByName("LOCAL").SetAsFloat(devolucao ? 0.0 : LocalDaLista());
    Q_Titulo_Aberto.ParamByName("MES").SetAsString(FormatFloat("00", StrToIntDef(Aparado(Edit_Mes), 0)));
    Q_Titulo_Aberto.ParamByName("DATA_BASE").SetAsDateTime(DataBase->Date());
    Q_Titulo_Aberto.Open();
  }
  PageControl1->SetActivePage(TabPendentes);
}

void TF_Recebimento_Titulo::ExecutaConsulta1Click(TObject* Sender) {
  if (b_executa->Visible) b_executaClick(Sender);
}

void TF_Recebimento_Titulo::Edit_MesExit(TObject* Sender) { b_executaClick(Sender); }

void TF_Recebimento_Titulo::Edit2Exit(TObject* /*Sender*/) {
  const bool cliente = ComboBox1->ItemIndex() == kCriterioCliente;
  const Variant nome = BuscaValor(cliente ? "korva_fin.Cliente" : "korva_fin.Representante", "razao_social",
                                  cliente ? "codigo_cliente" : "codigo_representante", "",
                                  Variant(StrToIntDef(Aparado(Edit2), 0)));
  Label2->Caption = nome.IsNullOrEmpty() ? "" : nome.AsString();
}

void TF_Recebimento_Titulo::b_clienteClick(TObject* Sender) {
  if (Edit2->CanFocus()) Edit2->SetFocus();
  const bool cliente = ComboBox1->ItemIndex() == kCriterioCliente;
  const std::string sql =
      cliente ? "SELECT razao_social \"Razão Social\", codigo_cliente \"Código\", nome_fantazia \"Fantasia\" "
                "FROM korva_fin.Cliente"
              : "SELECT razao_social \"Razão Social\", codigo_representante \"Código\", nome_fantasia \"Fantasia\" "
                "FROM korva_fin.Representante";
  const Variant escolhido = F_PesquisaGlobal2->Open(sql, 2, 1, 1, pgWordSearch);
  if (escolhido.IsNullOrEmpty()) return;
  Edit2->SetText(escolhido.AsString());
  Edit2Exit(Sender);
}

void TF_Recebimento_Titulo::Edit2KeyDown(TObject* Sender, Word& Key, TShiftState /*Shift*/) {
  if (Key == VK_F3) b_clienteClick(Sender);
}

void TF_Recebimento_Titulo::DataBaseEnter(TObject* /*Sender*/) { v_data_base = DataBase->Date(); }

void TF_Recebimento_Titulo::DataBaseExit(TObject* /*Sender*/) {
  if (DataBase->Date() == v_data_base) return;
  v_data_base = DataBase->Date();
  if (!Q_Titulo_Aberto.Active()) return;
  Q_Titulo_Aberto.ParamByName("DATA_BASE").SetAsDateTime(DataBase->Date());
  Reativa_Sql();
}

void TF_Recebimento_Titulo::Reativa_Sql() {
  if (ComboBox1->ItemIndex() != kCriterioPeriodo) {
    if (Q_Titulo_Aberto.SQL.Count() == 0 || !Q_Titulo_Aberto.Active()) return;
    Q_Titulo_Aberto.Close();
    Q_Titulo_Aberto.Open();
    return;
  }
  const double local = LocalDaLista();
  Q_Titulo_Aberto.Close();
  Q_Titulo_Aberto.SQL.SetText(sql_anterior_titulo);
  Q_Titulo_Aberto.SQL.Add(" AND (DATA_VENCIMENTO BETWEEN :INICIAL AND :FINAL) ");
  Q_Titulo_Aberto.ParamByName("INICIAL").SetAsDateTime(DateEdit1->Date());
  Q_Titulo_Aberto.ParamByName("FINAL").SetAsDateTime(DateEdit2->Date());
  Q_Titulo_Aberto.ParamByName("EMPRESA").SetValue(DBLookupComboBox3->KeyValue());
  Q_Titulo_Aberto.ParamByName("LOCAL").SetAsFloat(local);
  Q_Titulo_Aberto.ParamByName("DATA_BASE").SetAsDateTime(DataBase->Date());
  Q_Titulo_Aberto.Open();
  b_detalhes->Enabled = PageControl1->ActivePage() == TabPendentes && !Q_Titulo_Aberto.IsEmpty();
}

void TF_Recebimento_Titulo::PageControl1Change(TObject* /*Sender*/) {
  if (PageControl1->ActivePage() == TabPendentes) {
    b_detalhes->Enabled = Q_Titulo_Aberto.Active() && !Q_Titulo_Aberto.IsEmpty();
    return;
  }
  b_detalhes->Enabled = false;
  if (AdrockDateTimeEdit1->Text().empty() && AdrockDateTimeEdit2->Text().empty() &&
      ComboBox1->ItemIndex() == kCriterioPeriodo) {
    AdrockDateTimeEdit1->SetText(DateEdit1->Text());
    AdrockDateTimeEdit2->SetText(DateEdit2->Text());
  }
  if (!tipo_baixa_aberto_) {
    Q_Tipo_Baixa.Open();
    DBLookupComboBox2->SetKeyValue(Variant(0));
    tipo_baixa_aberto_ = true;
  }
}

void TF_Recebimento_Titulo::Q_Titulo_AbertoAfterOpen(data::DataSet& DataSet) {
  Formata(DataSet, {"VALOR", "VALOR_RECEBIDO", "VALOR_ABERTO", "VALOR_ATUALIZADO", "ACRESCIMO1", "DESCONTO1"},
          kFormatoValor);
  b_detalhes->Enabled = !DataSet.IsEmpty();
}

void TF_Recebimento_Titulo::b_detalhesClick(TObject* /*Sender*/) {
  if (!Q_Titulo_Aberto.Active() || Q_Titulo_Aberto.IsEmpty()) return;
  Owned<TF_Titulo_Receber_Novo> lista(CreateOwned<TF_Titulo_Receber_Novo>(*this));
  lista->AbreTitulos(Q_Titulo_Aberto.FieldByName("CODIGO_EMPRESA").AsFloat(),
                     Q_Titulo_Aberto.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat(), true, true, true);
  TF_Titulo_Receber_Novo_Detalhe* detalhe = lista->Detalhe();
  HabilitaControles(*detalhe, false);
  detalhe->B_Sair->Enabled = true;
  detalhe->ShowModal();
}

void TF_Recebimento_Titulo::DBGrid3DblClick(TObject* Sender) {
  if (b_detalhes->Enabled) b_detalhesClick(Sender);
}

void TF_Recebimento_Titulo::DBGrid3TitleClick(TColumn* Column) {
  // Once a write-off type is validated the grid selects rows and no longer sorts by title.
  if (!Q_Titulo_Aberto.Active() || !v_tipo_baixa.empty()) return;
  OrdenaPorColuna(DBGrid3, Column);
}

}  // namespace korva::finance

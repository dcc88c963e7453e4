#include "finance/credit_requests/f_solicita_alteracao_limite_credito.h"

#include "finance/credit_requests/f_solicita_alteracao_limite_credito_detalhe.h"
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva {

TF_Solicita_Alteracao_Limite_Credito* F_Solicita_Alteracao_Limite_Credito = nullptr;

KORVA_REGISTER_FORM(TF_Solicita_Alteracao_Limite_Credito);

namespace {

// The requests with their client's person type, CNPJ and names; the situation and origin as the
// list shows them. A request of the final date counts up to the next midnight.
constexpr const char* kSqlSolicitacoes =
    "SELECT /*PRG#9086*/ L.ID_LIMITE_SOLICITACAO, L.CODIGO_CLIENTE, L.DATA, L.USUARIO, L.VALOR_SOLICITADO,\n"
    "       L.MOTIVO, L.SITUACAO,\n"
    "       DECODE(L.SITUACAO, 'P', 'Pendente', 'E', 'Em Avaliação', 'A', 'Aprovada', 'C', 'Recusada') INFO_SITUACAO,\n"
    "       L.DATA_SITUACAO, L.VALOR_ANTERIOR, L.VALOR_RECOMENDADO, L.VALOR_APROVADO, L.OBSERVACAO,\n"
    "       L.SEQUENCIAL_SITUACAO_CLIENTE, L.SITUACAO_APROVADA, L.DATA_APROVACAO, L.USUARIO_APROVACAO, L.ORIGEM,\n"
    "       DECODE(L.ORIGEM, 'MA', 'Manual', 'TE', 'Telemarketing', 'EN', 'Entidade Novo',\n"
    "              'ES', 'Entidade Solicitação', 'PD', 'Pedido Desktop', 'PW', 'Pedido Web',\n"
    "              'FC', 'Perfil Cliente') ORIGEM_SOLICITACAO,\n"
    "       C.TIPO_PESSOA, C.CGC, C.RAZAO_SOCIAL, C.NOME_FANTAZIA\n"
    "  FROM korva_fin.limite_solicitacao L, korva_fin.cliente C\n"
    " WHERE C.CODIGO_CLIENTE = L.CODIGO_CLIENTE\n"
    "   AND (L.CODIGO_CLIENTE = :codigo_cliente OR :codigo_cliente = 0)\n"
    "   AND L.DATA BETWEEN :DATA_INICIO AND :DATA_FINAL + 1\n"
    " ORDER BY L.DATA";

constexpr const char* kSqlInsere =
    "INSERT /*PRG#9086*/ INTO korva_fin.limite_solicitacao (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, USUARIO,\n"
    "       MOTIVO, VALOR_SOLICITADO, SITUACAO, ORIGEM)\n"
    "VALUES (:ID_LIMITE_SOLICITACAO, :CODIGO_CLIENTE, :DATA, :USUARIO, :MOTIVO, :VALOR_SOLICITADO, :SITUACAO,\n"
    "        :ORIGEM)";

constexpr const char* kSqlModifica =
    "UPDATE /*PRG#9086*/ korva_fin.limite_solicitacao SET MOTIVO = :MOTIVO, VALOR_SOLICITADO = :VALOR_SOLICITADO\n"
    " WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO";

constexpr const char* kSqlExclui =
    "DELETE /*PRG#9086*/ FROM korva_fin.limite_solicitacao WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO";

constexpr const char* kSqlValidaUsuario =
    "SELECT /*PRG#9086*/ NVL(P.ATIVAR_CONTROLE_ANALI_CREDITO, 0) ATIVAR_CONTROLE_ANALI_CREDITO,\n"
    "       NVL(A.SOLICITAR_CREDITO, 0) SOLICITAR_CREDITO\n"
    "  FROM korva_ven.parametros P, korva_ven.permissao_analise_credito A\n"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND A.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "   AND A.USUARIO = :USUARIO";

constexpr TColor kCorSelecao = 0x6A240A;  // 6956042

TGridColumn* Coluna(TF_Solicita_Alteracao_Limite_Credito& form, TGridView* view, const std::string& nome,
                    const std::string& campo, const std::string& titulo, int banda, const std::string& formato = "") {
  auto* c = form.Add<TGridColumn>(nome, view);
  c->FieldName = campo;
  c->Caption = titulo;
  c->BandIndex = banda;
  c->Editing = false;
  c->Properties.DisplayFormat = formato;
  return c;
}

}  // namespace

std::string TF_Solicita_Alteracao_Limite_Credito::InfoSituacao(const std::string& situacao) {
  if (situacao == "P") return "Pendente";
  if (situacao == "E") return "Em Avaliação";
  if (situacao == "A") return "Aprovada";
  if (situacao == "C") return "Recusada";
  return "";
}

std::string TF_Solicita_Alteracao_Limite_Credito::OrigemSolicitacao(const std::string& origem) {
  static const std::pair<const char*, const char*> kOrigens[] = {
      {"MA", "Manual"},        {"TE", "Telemarketing"}, {"EN", "Entidade Novo"}, {"ES", "Entidade Solicitação"},
      {"PD", "Pedido Desktop"}, {"PW", "Pedido Web"},    {"FC", "Perfil Cliente"}};
  for (const auto& [sigla, texto] : kOrigens)
    if (origem == sigla) return texto;
  return "";
}

TF_Solicita_Alteracao_Limite_Credito::TF_Solicita_Alteracao_Limite_Credito(TComponent* owner) : TF_EntryGrid5(owner) {
  SetName("F_Solicita_Alteracao_Limite_Credito");
  Caption = "Solicitação de Limite de Crédito";
  F_Solicita_Alteracao_Limite_Credito = this;

  MainTable.SQL.SetText(kSqlSolicitacoes);
  UPD_MainTable.InsertSQL.SetText(kSqlInsere);
  UPD_MainTable.ModifySQL.SetText(kSqlModifica);
  UPD_MainTable.DeleteSQL.SetText(kSqlExclui);
  MainTable.OnNewRecord = [this](data::DataSet& d) { MainTableNewRecord(d); };
  Q_ValidaUsuario.Name = "Q_ValidaUsuario";
  Q_ValidaUsuario.SQL.SetText(kSqlValidaUsuario);

  pnlFiltro = Add<TPanel>("pnlFiltro");
  pnlFiltro->Align = alTop;
  Add<TLabel>("lblPeriodo", pnlFiltro)->Caption = "Período";
  edtDataInicial = Add<TDateEdit>("edtDataInicial", pnlFiltro);
  Add<TLabel>("lblA", pnlFiltro)->Caption = "a";
  edtDataFinal = Add<TDateEdit>("edtDataFinal", pnlFiltro);
  const TDateTime hoje = Date();
  edtDataInicial->SetDate(hoje);
  edtDataFinal->SetDate(hoje);
  Add<TLabel>("lblTituloCliente", pnlFiltro)->Caption = "Cliente";
  edtCliente = Add<TCurrencyEdit>("edtCliente", pnlFiltro);
  edtCliente->DisplayFormat = "0";
  edtCliente->OnExit = [this](TObject* s) { edtClienteExit(s); };
  B_ClienteSolicitaLimite = Add<TSpeedButton>("B_ClienteSolicitaLimite", pnlFiltro);
  B_ClienteSolicitaLimite->Hint = "Pesquisa Clientes";
  B_ClienteSolicitaLimite->OnClick = [this](TObject* s) { B_ClienteSolicitaLimiteClick(s); };
  edtCliente->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) B_ClienteSolicitaLimite->Click();
  };
  lblCliente = Add<TLabel>("lblCliente", pnlFiltro);
  lblCliente->Caption = "< Todos >";

  gridManutencaoCredito = Add<TGridView>("gridManutencaoCredito");
  gridManutencaoCredito->Align = alClient;
  gridManutencaoCredito->SetDataSource(&DS_MainTable);
  gridManutencaoCredito->KeyFieldNames = "ID_LIMITE_SOLICITACAO";
  gridManutencaoCredito->Editable = false;
  gridManutencaoCredito->AddBand("Solicitação");
  gridManutencaoCredito->AddBand("Aprovação");
  TGridView* g = gridManutencaoCredito;
  Coluna(*this, g, "gridManutencaoCreditoID", "ID_LIMITE_SOLICITACAO", "ID", 0);
  Coluna(*this, g, "gridManutencaoCreditoORIGEM", "ORIGEM_SOLICITACAO", "Origem", 0);
  Coluna(*this, g, "gridManutencaoCreditoCODIGO_CLIENTE", "CODIGO_CLIENTE", "Código Cliente", 0);
  Coluna(*this, g, "gridManutencaoCreditoRAZAO_SOCIAL", "RAZAO_SOCIAL", "Razão Social", 0);
  Coluna(*this, g, "gridManutencaoCreditoDATA", "DATA", "Data", 0);
  Coluna(*this, g, "gridManutencaoCreditoUSUARIO", "USUARIO", "Usuário", 0);
  Coluna(*this, g, "gridManutencaoCreditoMOTIVO", "MOTIVO", "Motivo", 0);
  Coluna(*this, g, "gridManutencaoCreditoVALOR_SOLICITADO", "VALOR_SOLICITADO", "Valor", 0, "###,###,##0.00");
  Coluna(*this, g, "gridManutencaoCreditoVALOR_APROVADO", "VALOR_APROVADO", "Valor", 1, "###,###,##0.00");
  Coluna(*this, g, "gridManutencaoCreditoDATA_APROVACAO", "DATA_APROVACAO", "Data", 1);
  Coluna(*this, g, "gridManutencaoCreditoUSUARIO_APROVACAO", "USUARIO_APROVACAO", "Usuário", 1);
  Coluna(*this, g, "gridManutencaoCreditoINFO_SITUACAO", "INFO_SITUACAO", "Situação", 1);
  g->OnCustomDrawCell = [this](TGridView*, const TGridCell& cell, TCellStyle& style) {
    gridManutencaoCreditoCustomDrawCell(cell, style);
  };
  g->OnDblClick = [this](TObject*) { B_Altera->Click(); };
  g->OnColumnHeaderClick = [this](TGridView* view, TGridColumn* column) { CliqueTituloCxGrid(view, column); };
  cxGridBandTV = g;

  Localiza1 = Add<TMenuItem>("Localiza1", PopupMenu1);
  Localiza1->Caption = "&Localiza";
  Localiza1->ShortCut = TextToShortCut("F9");
  Localiza1->OnClick = [this](TObject*) { B_Localiza->Click(); };

  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  Detalhe = CreateOwned<TF_Solicita_Alteracao_Limite_Credito_Detalhe>(*this, *this);
}

TF_Solicita_Alteracao_Limite_Credito::~TF_Solicita_Alteracao_Limite_Credito() {
  if (F_Solicita_Alteracao_Limite_Credito == this) F_Solicita_Alteracao_Limite_Credito = nullptr;
}

void TF_Solicita_Alteracao_Limite_Credito::AbreLista() {
  MainTable.Close();
  MainTable.ParamByName("codigo_cliente").SetAsFloat(edtCliente->Value());
  MainTable.ParamByName("DATA_INICIO").SetAsDateTime(edtDataInicial->Date());
  MainTable.ParamByName("DATA_FINAL").SetAsDateTime(edtDataFinal->Date());
  MainTable.Open();
}

bool TF_Solicita_Alteracao_Limite_Credito::DireitosRecusados() {
  Q_ValidaUsuario.Close();
  Q_ValidaUsuario.ParamByName("CODIGO_EMPRESA").SetValue(EmpresaAtual());
  Q_ValidaUsuario.ParamByName("USUARIO").SetAsString(UsuarioAtual());
  Q_ValidaUsuario.Open();
  if (Q_ValidaUsuario.IsEmpty() || Q_ValidaUsuario.FieldByName("ATIVAR_CONTROLE_ANALI_CREDITO").AsInteger() == 0) {
    MessageDlg("Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar Controle de Análise "
               "de Crédito\" estiver marcado. Por favor, verifique!",
               mtError, TMsgDlgButtons{mbOK});
    return true;
  }
  if (Q_ValidaUsuario.FieldByName("SOLICITAR_CREDITO").AsInteger() == 0) {
    MessageDlg("Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, verifique em "
               "Parâmetros de Vendas, abas Crédito e Cobrança, Análise de Crédito.",
               mtError, TMsgDlgButtons{mbOK});
    return true;
  }
  return false;
}

void TF_Solicita_Alteracao_Limite_Credito::FormShow(TObject* Sender) {
  AbreLista();
  TF_EntryGrid5::FormShow(Sender);
  // A refused user sees the list close as soon as it has been shown.
  if (DireitosRecusados()) Close();
}

void TF_Solicita_Alteracao_Limite_Credito::B_LocalizaClick(TObject* Sender) {
  TF_EntryGrid5::B_LocalizaClick(Sender);
  AbreLista();
  edtClienteExit(edtCliente);
}

void TF_Solicita_Alteracao_Limite_Credito::B_NovoClick(TObject* /*Sender*/) {
  Detalhe->NovoRegistro(MainTable);
  B_Localiza->Click();
}

void TF_Solicita_Alteracao_Limite_Credito::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid5::B_AlteraClick(Sender);
  if (MainTable.IsEmpty()) return;
  Detalhe->AlteraRegistro(MainTable);
}

void TF_Solicita_Alteracao_Limite_Credito::B_ExcluiClick(TObject* Sender) {
  TF_EntryGrid5::B_ExcluiClick(Sender);
  if (MainTable.IsEmpty()) return;
  Detalhe->ExcluiRegistro(MainTable, true, 0);
}

void TF_Solicita_Alteracao_Limite_Credito::edtClienteExit(TObject* /*Sender*/) {
  if (edtCliente->Value() == 0) {
    lblCliente->Caption = "< Todos >";
    return;
  }
  const Variant nome =
      BuscaValor("korva_fin.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", "", Variant(edtCliente->Value()));
  if (!nome.IsNull()) {
    lblCliente->Caption = nome.AsString();
    return;
  }
  MessageDlg("Cliente não Cadastrado no Sistema!", mtWarning, TMsgDlgButtons{mbOK});
  edtCliente->SetValue(0);
  lblCliente->Caption = "< Todos >";
  edtCliente->SetFocus();
}

Variant TF_Solicita_Alteracao_Limite_Credito::PesquisaCliente() {
  if (F_PesquisaGlobal5 == nullptr) throw Exception("Pesquisa não disponível.");
  return F_PesquisaGlobal5->Open(
      "SELECT /*PRG#9086*/ CODIGO_CLIENTE \"Código\", RAZAO_SOCIAL \"Razão Social\", CGC \"CNPJ\"\n"
      "  FROM korva_fin.cliente ORDER BY RAZAO_SOCIAL",
      1, 2, 3, pgWordSearch);
}

void TF_Solicita_Alteracao_Limite_Credito::B_ClienteSolicitaLimiteClick(TObject* /*Sender*/) {
  const Variant codigo = PesquisaCliente();
  if (codigo.IsNull()) return;
  edtCliente->SetValue(codigo.AsDouble());
  edtClienteExit(edtCliente);
}

void TF_Solicita_Alteracao_Limite_Credito::MainTableNewRecord(data::DataSet& DataSet) {
  DataSet.FieldByName("ID_LIMITE_SOLICITACAO")
      .SetValue(Variant(ProximoValorSequencia("korva_fin.SQ_LIMITE_SOLICITACAO")));
  DataSet.FieldByName("DATA").SetAsDateTime(DataServidor());
  DataSet.FieldByName("USUARIO").SetAsString(UsuarioAtual());
  DataSet.FieldByName("SITUACAO").SetAsString("P");
  DataSet.FieldByName("INFO_SITUACAO").SetAsString("Pendente");
  DataSet.FieldByName("ORIGEM").SetAsString("MA");
  DataSet.FieldByName("ORIGEM_SOLICITACAO").SetAsString(OrigemSolicitacao("MA"));
}

void TF_Solicita_Alteracao_Limite_Credito::gridManutencaoCreditoCustomDrawCell(const TGridCell& Cell,
                                                                            TCellStyle& Style) {
  if (gridManutencaoCredito->RecordValue(Cell.RecordIndex, "INFO_SITUACAO").AsString() == "Pendente")
    Style.Font.Color = clRed;
  if (Cell.Selected) {
    Style.Font.Color = clWhite;
    Style.Color = kCorSelecao;
  }
}

}  // namespace korva

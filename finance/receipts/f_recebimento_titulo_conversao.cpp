#include "finance/receipts/f_recebimento_titulo_conversao.h"

#include "finance/receipts/f_recebimento_titulo.h"
#include "finance/receipts/f_recebimento_titulo_conversao_detalhe.h"
#include "finance/receipts/nota_promissoria.h"
#include "finance/returns/pecas_devolucao.h"
#include "finance/write_off/titulos_abertos.h"
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "server/packages/titulo_receber_recebido.h"

namespace korva::finance {

namespace {

const char* const kSqlTotal = "SELECT /*PRG# 8003*/ SUM(VALOR_BRUTO) VALOR FROM WORK_RECEBIMENTO";

const char* const kSqlTituloDestino =
    "SELECT /*PRG# 8003*/ T.*, E.CODIGO_ESPECIE, E.DESCRICAO DESCRICAO_ESPECIE_TITULO,\n"
    "  SUBSTR(R.RAZAO_SOCIAL, 1, 40) RAZAO_SOCIAL_REPRESENTANTE, EM.DESCRICAO DESCRICAO_EMPENHO,\n"
    "  EO.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM, I.DESCRICAO DESCRICAO_INDICE,\n"
    "  C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA\n"
    "FROM korva_fin.titulo_receber T, korva_fin.especie_titulo E, korva_fin.representante R, korva_ger.empenho EM,\n"
    "  korva_fis.empresa EO, korva_fin.indice I, korva_fin.cliente C, korva_fin.especie_cobranca EC\n"
    "WHERE E.SEQUENCIAL_ESPECIE_TITULO (+) = T.SEQUENCIAL_ESPECIE_TITULO\n"
    "  AND R.CODIGO_REPRESENTANTE (+) = T.CODIGO_REPRESENTANTE\n"
    "  AND EM.CODIGO_EMPENHO (+) = T.CODIGO_EMPENHO\n"
    "  AND EO.CODIGO_EMPRESA (+) = T.CODIGO_EMPRESA\n"
    "  AND I.CODIGO_INDICE (+) = T.CODIGO_INDICE\n"
    "  AND C.CODIGO_CLIENTE (+) = T.CODIGO_CLIENTE\n"
    "  AND EC.ID_ESPECIE_COBRANCA (+) = T.ID_ESPECIE_COBRANCA\n"
    "  AND T.SEQUENCIAL_TITULO_RECEBER = -1";

const char* const kColunasTitulo =
    "SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPENHO, CODIGO_CLIENTE, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL,\n"
    "  DATA_VENCIMENTO, VALOR, NUMERO_TITULO, MULTA, MORA_DIARIA, DESCONTO, DATA_DESCONTO, SEQUENCIAL_ESPECIE_TITULO,\n"
    "  ORIGEM, CODIGO_REPRESENTANTE, CODIGO_EMPRESA, NUMERO_TITULO_BANCO, ABATIMENTO, DESPESAS, CODIGO_EMPRESA_ORIGEM,\n"
    "  CODIGO_INDICE, CODIGO_BANCO, JUROS, JUROS_BANCO, JUROS_CHEQUE, JUROS_DINHEIRO, OBSERVACAO, SITUACAO,\n"
    "  CODIGO_EMPRESA_LOCAL, ID_ESPECIE_COBRANCA";

std::string ComDoisPontos(const std::string& colunas) {
  std::string out;
  bool inicio = true;
  for (char c : colunas) {
    if (inicio && c != ' ' && c != '\n') {
      out += ':';
      inicio = false;
    }
    out += c;
    if (c == ',') inicio = true;
  }
  return out;
}

std::string Atribuicoes(const std::string& colunas) {
  std::string out, nome;
  auto fecha = [&] {
    if (nome.empty()) return;
    out += (out.empty() ? "" : ", ") + nome + " = :" + nome;
    nome.clear();
  };
  for (char c : colunas) {
    if (c == ',') fecha();
    else if (c != ' ' && c != '\n') nome += c;
  }
  fecha();
  return out;
}

void Executa(const std::string& sql, std::initializer_list<std::pair<const char*, Variant>> parametros) {
  data::Query query;
  query.SQL.SetText(sql);
  for (const auto& [nome, valor] : parametros) query.ParamByName(nome).SetValue(valor);
  query.ExecSQL();
}

}  // namespace

KORVA_REGISTER_FORM_BUILT(TF_Recebimento_Titulo_Conversao, TF_Recebimento_Titulo,
                          [](TComponent& owner, TF_Recebimento_Titulo& tela) {
                            return new TF_Recebimento_Titulo_Conversao(&owner, &tela);
                          });

TF_Recebimento_Titulo_Conversao::TF_Recebimento_Titulo_Conversao(TComponent* owner, TF_Recebimento_Titulo* recebimento)
    : TFilter(owner), recebimento_(*recebimento) {
  Caption = "Detalhes Recebimento";
  Width = 599;
  Height = 447;
  Add<TLabel>("Label1")->Caption = "Cliente";
  lbCliente = Add<TLabel>("lbCliente");

  GroupOrigem = Add<TGroupBox>("GroupOrigem");
  GroupOrigem->Caption = "Origem";
  DBGrid1 = Add<TDBGrid>("DBGrid1", GroupOrigem);
  DBGrid1->ReadOnly = true;
  DBGrid1->SetDataSource(&recebimento_.DS_Recebimento_Titulo);
  DBGrid1->AddColumn("CODIGO_EMPRESA", "Empresa", 50);
  DBGrid1->AddColumn("SEQUENCIAL_TITULO_RECEBER", "Chave", 60);
  DBGrid1->AddColumn("CODIGO_ESPECIE", "Espécie", 50);
  DBGrid1->AddColumn("NUMERO_TITULO", "Número Titulo", 90);
  DBGrid1->AddColumn("DATA_VENCIMENTO", "Vencimento", 75);
  DBGrid1->AddColumn("VALOR_BRUTO", "Valor", 80);
  b_exclui_origem = Add<TButton>("b_exclui_origem", GroupOrigem);
  b_exclui_origem->Caption = "E&xclui";
  b_exclui_origem->Hint = "Exclui o registro corrente";
  lbTotalOrigem = Add<TLabel>("lbTotalOrigem", GroupOrigem);
  PopupOrigem = Add<TPopupMenu>("PopupOrigem");
  Exclui1 = AddMenuItem(*this, "Exclui1", PopupOrigem, "E&xclui", "Ctrl+Del");
  DBGrid1->PopupMenu = PopupOrigem;

  GroupDestino = Add<TGroupBox>("GroupDestino");
  GroupDestino->Caption = "Destino";
  DBGrid2 = Add<TDBGrid>("DBGrid2", GroupDestino);
  DBGrid2->ReadOnly = true;
  DBGrid2->SetDataSource(&DS_Titulo_Destino);
  DBGrid2->AddColumn("CODIGO_EMPRESA", "Empresa", 50);
  DBGrid2->AddColumn("SEQUENCIAL_TITULO_RECEBER", "Chave", 60);
  DBGrid2->AddColumn("CODIGO_ESPECIE", "Espécie", 50);
  DBGrid2->AddColumn("NUMERO_TITULO", "Número Título", 90);
  DBGrid2->AddColumn("DATA_VENCIMENTO", "Vencimento", 75);
  DBGrid2->AddColumn("VALOR", "Valor", 80);
  b_adiciona = Add<TButton>("b_adiciona", GroupDestino);
  b_adiciona->Caption = "&Adiciona";
  b_adiciona->Hint = "Adiciona registros";
  b_modifica = Add<TButton>("b_modifica", GroupDestino);
  b_modifica->Caption = "&Modifica";
  b_modifica->Hint = "Modifica o registro corrente";
  b_exclui = Add<TButton>("b_exclui", GroupDestino);
  b_exclui->Caption = "&Exclui";
  b_exclui->Hint = "Exclui o registro corrente";
  B_Imprime = Add<TButton>("B_Imprime", GroupDestino);
  B_Imprime->Caption = "Im&prime";
  B_Imprime->Hint = "Imprime os titulos";
  Add<TLabel>("lblTotalTitulo", GroupDestino)->Caption = "Total";
  lbTotalTitulo = Add<TLabel>("lbTotalTitulo", GroupDestino);
  lbTotalTitulo->Caption = "0.00";
  PopupDestino = Add<TPopupMenu>("PopupDestino");
  Adiciona1 = AddMenuItem(*this, "Adiciona1", PopupDestino, "&Adiciona", "Ins");
  Modifica1 = AddMenuItem(*this, "Modifica1", PopupDestino, "&Modifica", "Enter");
  Exclui2 = AddMenuItem(*this, "Exclui2", PopupDestino, "&Exclui", "Ctrl+Del");
  DBGrid2->PopupMenu = PopupDestino;

  Q_Total.Name = "Q_Total";
  Q_Total.SQL.SetText(kSqlTotal);
  Q_Total.AfterOpen = [this](data::DataSet& ds) { Q_TotalAfterOpen(ds); };

  Q_Titulo_Destino.Name = "Q_Titulo_Destino";
  Q_Titulo_Destino.SQL.SetText(kSqlTituloDestino);
  Q_Titulo_Destino.SetCachedUpdates(true);
  const std::string colunas = kColunasTitulo;
  U_Titulo_Destino.InsertSQL.SetText("INSERT INTO korva_fin.titulo_receber (" + colunas + ")\nVALUES (" +
                                     ComDoisPontos(colunas) + ")");
  U_Titulo_Destino.ModifySQL.SetText("UPDATE korva_fin.titulo_receber SET " + Atribuicoes(colunas) +
                                     "\nWHERE SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER");
  // A destination title is a receivable of its own once written: one another clerk received is
  // not deleted.
  U_Titulo_Destino.DeleteSQL.SetText(server::SqlExcluiTituloNaoRecebido(":OLD_SEQUENCIAL_TITULO_RECEBER"));
  Q_Titulo_Destino.SetUpdateObject(&U_Titulo_Destino);
  Q_Titulo_Destino.BeforeInsert = [this](data::DataSet& ds) { Q_Titulo_DestinoBeforeInsert(ds); };
  Q_Titulo_Destino.AfterInsert = [this](data::DataSet& ds) { Q_Titulo_DestinoAfterInsert(ds); };
  Q_Titulo_Destino.BeforePost = [this](data::DataSet& ds) { Q_Titulo_DestinoBeforePost(ds); };
  Q_Titulo_Destino.AfterOpen = [this](data::DataSet& ds) { Q_Titulo_DestinoAfterOpen(ds); };
  DS_Titulo_Destino.SetDataSet(&Q_Titulo_Destino);

  b_exclui_origem->OnClick = [this](TObject* s) { b_exclui_origemClick(s); };
  Exclui1->OnClick = [this](TObject* s) { if (b_exclui_origem->Enabled) b_exclui_origemClick(s); };
  b_adiciona->OnClick = [this](TObject* s) { b_adicionaClick(s); };
  Adiciona1->OnClick = [this](TObject* s) { if (b_adiciona->Enabled) b_adicionaClick(s); };
  b_modifica->OnClick = [this](TObject* s) { b_modificaClick(s); };
  Modifica1->OnClick = [this](TObject* s) { if (b_modifica->Enabled) b_modificaClick(s); };
  DBGrid2->OnDblClick = [this](TObject* s) { b_modificaClick(s); };
  b_exclui->OnClick = [this](TObject* s) { b_excluiClick(s); };
  Exclui2->OnClick = [this](TObject* s) { if (b_exclui->Enabled) b_excluiClick(s); };
  B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };
  OnShow = [this](TObject* s) { FormShow(s); };

  // The destination-title editor lives as long as the dialog.
  detalhe_ = CompleteCreation(new TF_Recebimento_Titulo_Conversao_Detalhe(this));
}

TF_Recebimento_Titulo_Conversao::~TF_Recebimento_Titulo_Conversao() = default;

void TF_Recebimento_Titulo_Conversao::FormShow(TObject* /*Sender*/) {
  data::DataSet& trabalho = recebimento_.Q_Recebimento_Titulo;
  const Variant cliente = trabalho.Active() && !trabalho.IsEmpty() ? trabalho.FieldByName("CODIGO_CLIENTE").Value()
                                                                   : Variant::Null();
  const Variant nome = BuscaValor("korva_fin.cliente", "razao_social", "codigo_cliente", "", cliente);
  lbCliente->Caption = (cliente.IsNullOrEmpty() ? std::string() : FormatFloat("0", cliente.AsDouble())) + " - " +
                       (nome.IsNullOrEmpty() ? std::string() : nome.AsString());
  Q_Total.Close();
  Q_Total.Open();
}

void TF_Recebimento_Titulo_Conversao::Q_TotalAfterOpen(data::DataSet& DataSet) {
  DataSet.FieldByName("VALOR").DisplayFormat = ",0.00";
  lbTotalOrigem->Caption = DataSet.FieldByName("VALOR").DisplayText();
}

void TF_Recebimento_Titulo_Conversao::b_exclui_origemClick(TObject* /*Sender*/) {
  data::Query& trabalho = recebimento_.Q_Recebimento_Titulo;
  if (!trabalho.Active() || trabalho.IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  data::Database& database = trabalho.GetDatabase();
  const bool propria = !database.InTransaction();
  if (propria) database.StartTransaction();
  try {
    trabalho.Delete();
    trabalho.ApplyUpdates();
    if (propria) database.Commit();
  } catch (...) {
    if (database.InTransaction()) database.Rollback();
    throw;
  }
  trabalho.CommitUpdates();
  Q_Total.Close();
  Q_Total.Open();
}

void TF_Recebimento_Titulo_Conversao::b_adicionaClick(TObject* /*Sender*/) {
  detalhe_->NovoRegistro(Q_Titulo_Destino);
  Total_Titulo();
}

void TF_Recebimento_Titulo_Conversao::b_modificaClick(TObject* /*Sender*/) {
  if (Q_Titulo_Destino.IsEmpty()) return;
  detalhe_->AlteraRegistro(Q_Titulo_Destino);
  Total_Titulo();
}

void TF_Recebimento_Titulo_Conversao::b_excluiClick(TObject* /*Sender*/) {
  if (Q_Titulo_Destino.IsEmpty()) return;
  detalhe_->ExcluiRegistro(Q_Titulo_Destino);
  Total_Titulo();
}

double TF_Recebimento_Titulo_Conversao::Total_Titulo() {
  double total = 0;
  Q_Titulo_Destino.DisableControls();
  try {
    for (Q_Titulo_Destino.First(); !Q_Titulo_Destino.Eof(); Q_Titulo_Destino.Next())
      total += Q_Titulo_Destino.FieldByName("VALOR").AsFloat();
    Q_Titulo_Destino.First();
  } catch (...) {
    Q_Titulo_Destino.EnableControls();
    throw;
  }
  Q_Titulo_Destino.EnableControls();
  lbTotalTitulo->Caption = FormatFloat(",0.00", total);
  return total;
}

void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoBeforeInsert(data::DataSet& DataSet) {
  double destinos = 0;
  const data::Bookmark atual = DataSet.GetBookmark();
  for (DataSet.First(); !DataSet.Eof(); DataSet.Next()) destinos += DataSet.FieldByName("VALOR").AsFloat();
  if (!DataSet.IsEmpty()) DataSet.GotoBookmark(atual);
  if (!Q_Total.Active()) Q_Total.Open();
  valor_novo_titulo = Q_Total.FieldByName("VALOR").AsFloat() - destinos;
}

void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoAfterInsert(data::DataSet& DataSet) {
  const data::DataSet& origem = recebimento_.Q_Recebimento_Titulo;
  const double chave = ProximoValorSequencia("korva_fin.sq_titulo_receber");
  DataSet.FieldByName("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(chave);
  DataSet.FieldByName("NUMERO_TITULO").SetAsString(FormatFloat("0", chave));
  const Variant empresa = origem.FieldByName("CODIGO_EMPRESA").Value();
  DataSet.FieldByName("CODIGO_EMPRESA").SetValue(empresa);
  DataSet.FieldByName("CODIGO_EMPRESA_LOCAL").SetValue(empresa);
  DataSet.FieldByName("CODIGO_EMPRESA_ORIGEM").SetValue(empresa);
  DataSet.FieldByName("ORIGEM").SetAsString("D");
  for (const char* campo : {"CODIGO_INDICE", "CODIGO_CLIENTE", "CODIGO_EMPENHO", "CODIGO_REPRESENTANTE",
                            "ID_ESPECIE_COBRANCA"})
    DataSet.FieldByName(campo).SetValue(origem.FieldByName(campo).Value());
  DataSet.FieldByName("DATA_EMISSAO").SetValue(origem.FieldByName("DATA").Value());
  for (const char* campo : {"MULTA", "MORA_DIARIA", "DESCONTO", "ABATIMENTO", "DESPESAS"})
    DataSet.FieldByName(campo).SetAsFloat(0);
  DataSet.FieldByName("NUMERO_TITULO_BANCO").SetAsString(".");
  const Variant npr = BuscaValor("korva_fin.especie_titulo", "descricao", "codigo_especie", "", Variant("NPR"));
  if (!npr.IsNull()) {
    DataSet.FieldByName("CODIGO_ESPECIE").SetAsString("NPR");
    DataSet.FieldByName("DESCRICAO_ESPECIE_TITULO").SetValue(npr);
  }
  DataSet.FieldByName("VALOR").SetAsFloat(valor_novo_titulo > 0 ? valor_novo_titulo : 0.0);
}

void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoBeforePost(data::DataSet& DataSet) {
  DataSet.FieldByName("SEQUENCIAL_ESPECIE_TITULO")
      .SetValue(BuscaValor("korva_fin.especie_titulo", "sequencial_especie_titulo", "Codigo_especie", "",
                           DataSet.FieldByName("CODIGO_ESPECIE").Value()));
  const bool unificado = detalhe_->plano_contas_unificado == 1;
  const Variant empenho = DataSet.FieldByName("CODIGO_EMPENHO").Value();
  const Variant grupo =
      empenho.IsNullOrEmpty()
          ? Variant::Null()
          : BuscaValor("korva_ger.empenho e, korva_ger.grupo_empenho g", "g.tipo", "e.codigo_empenho",
                       "g.codigo_grupo_empenho = e.codigo_grupo_empenho AND g.tipo IN ('R', 'I')", empenho);
  if (grupo.IsNullOrEmpty()) {
    MessageDlg(unificado ? "A conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !"
                         : "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !",
               mtError, {mbOK});
    Abort();
  }
  if (!unificado) return;
  const std::string empresa = FormatFloat("0", DataSet.FieldByName("CODIGO_EMPRESA").AsFloat());
  const Variant conta = BuscaValor(
      "korva_ger.empenho e, korva_fis.conta_contabil cc", "cc.codigo_conta_contabil", "e.codigo_empenho",
      "e.ativo = 1 AND e.tipo_empenho_financeiro = 1 AND TO_CHAR(e.codigo_empenho) = cc.conta AND "
      "(cc.codigo_empresa = " + empresa + " OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f "
      "WHERE f.codigo_empresa_filial = " + empresa + ")) AND "
      "korva_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0",
      empenho);
  if (conta.IsNullOrEmpty()) {
    MessageDlg("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
               "configurá-la no cadastro de Plano de Contas! ",
               mtError, {mbOK});
    Abort();
  }
}

void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoAfterOpen(data::DataSet& DataSet) {
  for (const char* campo : {"VALOR", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA"})
    DataSet.FieldByName(campo).DisplayFormat = ",0.00";
  DataSet.FieldByName("MORA_DIARIA").DisplayFormat = ",0.0000";
}

void TF_Recebimento_Titulo_Conversao::B_OKClick(TObject* Sender) {
  data::Query& trabalho = recebimento_.Q_Recebimento_Titulo;
  if (Q_Titulo_Destino.IsEmpty() && (!trabalho.Active() || trabalho.IsEmpty())) {
    MessageDlg("Dados inválidos ! Processo Cancelado.", mtError, {mbOK});
    Abort();
  }
  Q_Total.Close();
  Q_Total.Open();
  const double destinos = Total_Titulo();
  if (FormatFloat(",##0.00", destinos) != FormatFloat(",##0.00", Q_Total.FieldByName("VALOR").AsFloat())) {
    MessageDlg("Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\rProcessamento Cancelado.",
               mtWarning, {mbOK});
    Abort();
  }
  // The conversion and all its links are one transaction: a failure leaves none of them.
  data::Database& database = trabalho.GetDatabase();
  const bool propria = !database.InTransaction();
  if (propria) database.StartTransaction();
  try {
    // Converted only while every origin title is still as it was read: another clerk may have
    // received one since.
    VerificaTitulosAbertos(trabalho);
    const double conversao = ProximoValorSequencia("korva_fin.sq_conversao_titulo_receber");
    Executa("INSERT INTO korva_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente) "
            "VALUES (:conversao, TRUNC(:data), :cliente)",
            {{"conversao", Variant(conversao)},
             {"data", Variant::FromDate(trabalho.FieldByName("DATA").AsDateTime())},
             {"cliente", trabalho.FieldByName("CODIGO_CLIENTE").Value()}});
    const std::string item =
        "INSERT INTO korva_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, ";
    for (trabalho.First(); !trabalho.Eof(); trabalho.Next())
      Executa(item + "sequencial_titulo_origem) VALUES (korva_fin.sq_item_conversao_receber.nextval, :conversao, :titulo)",
              {{"conversao", Variant(conversao)}, {"titulo", trabalho.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value()}});
    for (Q_Titulo_Destino.First(); !Q_Titulo_Destino.Eof(); Q_Titulo_Destino.Next())
      Executa(item + "sequencial_titulo_destino) VALUES (korva_fin.sq_item_conversao_receber.nextval, :conversao, :titulo)",
              {{"conversao", Variant(conversao)},
               {"titulo", Q_Titulo_Destino.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value()}});
    RegistraPecaDevolucao(TipoPeca::BaixaConversao, conversao);
    if (propria) database.Commit();
  } catch (...) {
    if (propria && database.InTransaction()) database.Rollback();
    throw;
  }
  recebimento_.b_executaClick(recebimento_.b_executa);
  ModalResult = mrOk;
  TFilter::B_OKClick(Sender);
}

void TF_Recebimento_Titulo_Conversao::B_CancelaClick(TObject* Sender) {
  data::Database& database = Q_Titulo_Destino.GetDatabase();
  if (database.InTransaction()) database.Rollback();
  Cancelar_Operacao();
  ModalResult = mrCancel;
  TFilter::B_CancelaClick(Sender);
}

void TF_Recebimento_Titulo_Conversao::Cancelar_Operacao() {
  data::Query& trabalho = recebimento_.Q_Recebimento_Titulo;
  // The origin rows leave the cache only; the next write-off empties the work table.
  if (trabalho.Active()) {
    while (!trabalho.IsEmpty()) trabalho.Delete();
  }
  try {
    while (!Q_Titulo_Destino.IsEmpty()) Q_Titulo_Destino.Delete();
    Q_Titulo_Destino.ApplyUpdates();
    Q_Titulo_Destino.CommitUpdates();
  } catch (...) {
    Q_Titulo_Destino.CancelUpdates();
    throw;
  }
}

void TF_Recebimento_Titulo_Conversao::B_ImprimeClick(TObject* /*Sender*/) {
  if (Q_Titulo_Destino.IsEmpty()) return;
  LimpaClausulaIn(0);
  InsereClausulaIn(0, Q_Titulo_Destino.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value());
  ImprimeNotasPromissorias();
}

}  // namespace korva::finance

// "Resolve": the load's NF-e handed over and its CT-e and MDF-e fetched (or, while a cancellation
// is under way, only its consult), then every authorised CT-e imported as an inbound invoice
// through the XML mapping screens, driven without being shown; import errors are kept on the
// order's rows, where the inbound-invoice browser lists them.
#include "frame/korva_lookups.h"
#include "integrations/multicte/f_multicte.h"
#include "integrations/multicte/multicte_queries.h"
#include "platform/base/application.h"
#include "platform/net/xml_nodes.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v2.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"
#include "purchasing/xml_import/imposto_entrada_automatico.h"

namespace korva::integrations {

namespace {

// Runs "Resolve" in two stages and then refreshes the screen. ResolveDocumentos talks to the
// service and keeps its own errors in the progress text, so ImportaCTes still runs for the CT-es
// already authorised. For each such note the import checks the parameters, tries the XML in a
// mapping screen and then fills and saves a second one. The stages share the cursor of
// Q_NotasFiscais, which has to stay on the note being imported, since the error writers read the
// order's protocol from it. FimDaResolucao ends the import when a parameter check fails.
std::string NumeroTexto(double valor) { return std::to_string(static_cast<long long>(valor)); }

// A TDateTime counts days, with the time of day as its fraction, so the cast leaves the day alone:
// 45000.75 becomes 45000.
long long Dia(TDateTime data) { return static_cast<long long>(data); }

// Ends the run at the first configuration error, after its message is kept on the order.
struct FimDaResolucao {};

}  // namespace

void TF_MultiCTe::btnResolveNFeClick(TObject* /*Sender*/) {
  // Keeps a call made from code from running while the button is off.
  if (!btnResolveNFe->Enabled) return;
  try {
    ResolveDocumentos();
    ImportaCTes();
  } catch (const FimDaResolucao&) {
  } catch (...) {
    // An error gets the same refresh as a normal end before it is passed on. The protocol is read
    // first, because B_LocalizaClick re-opens Q_Romaneio.
    AtualizarSituacaoCarga(static_cast<int>(Q_Romaneio.FieldByName("PROTOCOLO_INTEGRACAO").AsInteger()));
    B_LocalizaClick(nullptr);
    throw;
  }
  // Reached after a normal end and also after FimDaResolucao, whose message is already stored on
  // the order.
  AtualizarSituacaoCarga(static_cast<int>(Q_Romaneio.FieldByName("PROTOCOLO_INTEGRACAO").AsInteger()));
  B_LocalizaClick(nullptr);
}

void TF_MultiCTe::ResolveDocumentos() {
  try {
    const int protocolo = static_cast<int>(Q_Romaneio.FieldByName("PROTOCOLO_INTEGRACAO").AsInteger());
    // A cancellation under way only has its state fetched; no note is handed over and no document
    // fetched in that run. The return leaves this method alone, so the import stage still follows.
    if (Q_Romaneio.FieldByName("SITUACAO_CANCELAMENTO").AsString() == "E") {
      ConsultaCancelamentoMultiCTE(protocolo);
      return;
    }
    Q_NotasFiscais.Close();
    Q_NotasFiscais.Open();
    // The hand-overs re-open the item data set, never the notes: the walk keeps its place.
    for (Q_NotasFiscais.First(); !Q_NotasFiscais.Eof(); Q_NotasFiscais.Next()) {
      const std::string situacao = Q_NotasFiscais.FieldByName("SITUACAO").AsString();
      // Only notes in situation A or T that are not yet integrated are handed over, so a second
      // run goes on with those left behind by a failed one.
      if (situacao != "A" && situacao != "T") continue;
      if (Q_NotasFiscais.FieldByName("INTEGRADO").AsInteger() != 0) continue;
      const double pedido = Q_NotasFiscais.FieldByName("SEQUENCIAL_PEDIDO").AsFloat();
      const std::unique_ptr<contratos::ObjetoContrato> token =
          EnviaXmlNFeMultiCTE(pedido, Q_NotasFiscais.FieldByName("ID_NOTA_FISCAL").AsFloat());
      contratos::ObjetoContrato protocolos("Protocolos4");
      protocolos.Inteiro("protocoloIntegracaoCarga", Q_NotasFiscais.FieldByName("PROTOCOLO_INTEGRACAO_CARGA").AsInteger());
      protocolos.Inteiro("protocoloIntegracaoPedido", Q_NotasFiscais.FieldByName("PROTOCOLO_INTEGRACAO").AsInteger());
      // An error here or in the hand-over above leaves the loop for the handler below: the notes
      // behind this one are not tried and no CT-e or MDF-e is fetched in this run.
      IntegraNotaFiscalMultiCTE(protocolos, *token, pedido);
    }
    BuscaCTesMultiCTE();
    BuscaMDFesMultiCTE();
  } catch (const std::exception& erro) {
    // An exception between Edit and Post leaves a data set in edit state; the open edits are
    // dropped before the run goes on.
    CancelaEdicao(Q_ItemMultiCTe);
    CancelaEdicao(Q_RomaneioMultiCTe);
    exibirLog(" ", clBlack);
    exibirLog("Erro ao resolver a Carga. (\r\n" + std::string(erro.what()) + "\r\n)", clRed);
  }
}

void TF_MultiCTe::ImportaCTes() {
  data::Query& n = Q_NotasFiscais;
  for (n.First(); !n.Eof(); n.Next()) {
    const std::string situacao = n.FieldByName("SITUACAO").AsString();
    if ((situacao != "A" && situacao != "T") || n.FieldByName("CTE_SITUACAO").AsString() != "A") continue;
    const std::string chave = n.FieldByName("CTE_CHAVE_ACESSO").AsString();
    {
      // A key that already has a row in this table is passed over, so a CT-e registered earlier,
      // for instance by another note with the same key, is not taken in again.
      data::Query conta;
      conta.SQL.SetText("SELECT count(1) n \n  FROM korva_fis.mde_consultaretorno \n WHERE chave = :chave ");
      conta.ParamByName("chave").SetAsString(chave);
      conta.Open();
      if (conta.FieldByName("N").AsInteger() > 0) continue;
    }
    const int protocoloPedido = static_cast<int>(n.FieldByName("PROTOCOLO_INTEGRACAO").AsInteger());
    try {
      // Comes before the import and outside the inner try: when it fails, the outer handler stores
      // the message on the order and the loop goes on with the next note, without trying the
      // import.
      RegistraConsultaRetorno();
      try {
        exibirLog("Iniciando importação da Nota Fiscal de Entrada.", clBlack);
        exibirLog(" ", clBlack);
        // An empty message clears the error of an earlier run. It has to come before the checks,
        // which may store a new one.
        GravaLogErroMultiCTE(protocoloPedido, "");
        VerificaParametrosImportacao(protocoloPedido);
        ImportaXmlMultiCTE(Q_Romaneio.FieldByName("CODIGO_EMPRESA").AsVariant(), chave);
        exibirLog("Nota Fiscal de Entrada importada com sucesso.", clGreen);
        exibirLog(" ", clBlack);
      } catch (const FimDaResolucao&) {
        // FimDaResolucao does not derive from std::exception, so the handler below would not catch
        // it either; the rethrow makes plain that it leaves the loop, while an ordinary error
        // costs only its own note.
        throw;
      } catch (const std::exception& erro) {
        GravaLogErroMultiCTE(protocoloPedido, erro.what());
        exibirLog("Houveram inconsistências na importação da Nota Fiscal de Entrada.", clRed);
        exibirLog(" ", clBlack);
      }
    } catch (const FimDaResolucao&) {
      throw;
    } catch (const std::exception& erro) {
      GravaLogErroMultiCTE(protocoloPedido, erro.what());
    }
  }
}

// Takes the document's data from the current note and the issuer from Q_Remetente, so that data
// set must still be open from the search.
void TF_MultiCTe::RegistraConsultaRetorno() {
  data::Query& n = Q_NotasFiscais;
  data::Query insere;
  insere.SQL.SetText(kSqlInsereConsultaRetorno);
  insere.ParamByName("chave").SetAsString(n.FieldByName("CTE_CHAVE_ACESSO").AsString());
  insere.ParamByName("codigo_empresa").SetValue(n.FieldByName("CODIGO_EMPRESA").AsVariant());
  insere.ParamByName("dhemi").SetAsDate(n.FieldByName("CTE_DATA_EMISSAO").AsDateTime());
  insere.ParamByName("serie").SetAsString(n.FieldByName("CTE_SERIE").AsString());
  insere.ParamByName("nnf").SetAsString(n.FieldByName("CTE_NUMERO").AsString());
  insere.ParamByName("situacao_nfe").SetAsString(n.FieldByName("CTE_SITUACAO").AsString());
  insere.ParamByName("valor_total").SetAsFloat(n.FieldByName("VALOR_TOTAL").AsFloat());
  insere.ParamByName("cnpj_emitente").SetAsString(Q_Remetente.FieldByName("CNPJ_CPF").AsString());
  insere.ParamByName("nome_emitente").SetAsString(Q_Remetente.FieldByName("RAZAO_SOCIAL").AsString());
  insere.ExecSQL();
}

void TF_MultiCTe::VerificaParametrosImportacao(int protocoloPedido) {
  // Stores the message and throws, so it never returns to the check that called it; the lines
  // after a check can rely on the value it tested.
  auto falha = [&](const std::string& mensagem) {
    GravaLogErroMultiCTE(protocoloPedido, mensagem);
    throw FimDaResolucao{};
  };
  if (!purchasing::ImpostoEntradaAutomaticoAtivo())
    falha("É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte");
  const Variant inicio = purchasing::InicioImpostoEntradaAutomatico();
  // Whole days are compared. With a start of 45000.5, an issue at 45000.25 passes, because 45000
  // is not less than 45000; 44999.9 is refused. Without a start date the comparison is left out.
  if (!inicio.IsNullOrEmpty() &&
      Dia(Q_NotasFiscais.FieldByName("CTE_DATA_EMISSAO").AsDateTime()) < Dia(inicio.AsDateTime()))
    falha("Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático");
  // Left open on purpose of later use: ImportaCTeV3 reads the account and the cost object from
  // this row, and both import methods use the category stored in id_categoria_MultiCTe.
  Q_ParametroMultiCte.Close();
  Q_ParametroMultiCte.ParamByName("CODIGO_EMPRESA").SetValue(Q_Romaneio.FieldByName("CODIGO_EMPRESA").AsVariant());
  Q_ParametroMultiCte.Open();
  id_categoria_MultiCTe = Q_ParametroMultiCte.FieldByName("MULTICTE_CATEGORIA").AsFloat();
  if (id_categoria_MultiCTe == 0)
    falha("Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\rVerifique em: "
          "Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\".");
  if (Q_ParametroMultiCte.FieldByName("MULTICTE_CONTA_CONTABIL").AsFloat() == 0)
    falha("Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!\rVerifique em: "
          "Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Conta Contábil\".");
  // The cost object is demanded only when POSSUI_CENTRO_CUSTO is 1; otherwise a 0 passes.
  if (Q_ParametroMultiCte.FieldByName("POSSUI_CENTRO_CUSTO").AsInteger() == 1 &&
      Q_ParametroMultiCte.FieldByName("MULTICTE_OBJETO_CUSTO").AsFloat() == 0)
    falha("Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!\rVerifique em: "
          "Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Objeto de Custo\".");
}

// Reaches every row with this protocol. An empty message sets the column to null and so removes
// the old error.
void TF_MultiCTe::GravaLogErroMultiCTE(int FProtocoloIntegracao, const std::string& FMessage) {
  data::Query atualiza;
  atualiza.SQL.SetText("UPDATE KORVA_VEN.ITEM_MULTICTE SET CTE_LOG_ERROS = :CTE_LOG_ERROS "
                       "WHERE PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO");
  if (FMessage.empty())
    atualiza.ParamByName("CTE_LOG_ERROS").Clear();
  else
    atualiza.ParamByName("CTE_LOG_ERROS").SetAsString(FMessage);
  atualiza.ParamByName("PROTOCOLO_INTEGRACAO").SetAsInteger(FProtocoloIntegracao);
  atualiza.ExecSQL();
}

// Parses the lines in this screen's own XMLDocument1. The document is switched off while its text
// is replaced and parsed when switched on again. A root other than cteProc throws, with any
// namespace prefix ignored; a root without the versao attribute gives an empty string.
std::string TF_MultiCTe::VersaoXmlMultiCTE(const StringList& linhas, const std::string& /*especie*/) {
  XMLDocument1->SetActive(false);
  XMLDocument1->XML.Clear();
  for (int i = 0; i < linhas.Count(); ++i) XMLDocument1->XML.Add(linhas[i]);
  XMLDocument1->SetActive(true);
  const pugi::xml_node raiz = XMLDocument1->DocumentElement();
  if (net::LocalName(raiz) != "cteProc") throw Exception("O XML não é um CT-e processado (cteProc).");
  return raiz.attribute("versao").value();
}

// A trial pass: the document is run through a mapping screen without saving, so that an XML it
// rejects by throwing is reported before ImportaXmlMultiCTE opens the screens of the real import.
void TF_MultiCTe::ValidaXmlMultiCTE(const StringList& linhas, const std::string& especie) {
  const std::string versao = VersaoXmlMultiCTE(linhas, especie);
  // The screen of this pass stays alive, owned by this screen, until it closes.
  purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* tela = nullptr;
  // The V2 screen derives from the V3 one, so a single pointer serves both for the steps below. An
  // empty version also lands in this branch.
  if (versao != "4.00" && versao != "3.00") {
    auto* v2 = CreateOwned<purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(*this);
    purchasing::F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = v2;
    tela = v2;
  } else {
    tela = CreateOwned<purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(*this);
    purchasing::F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = tela;
  }
  tela->XMLDocument1->SetActive(false);
  tela->XMLDocument1->XML.Clear();
  for (int i = 0; i < linhas.Count(); ++i) tela->XMLDocument1->XML.Add(linhas[i]);
  tela->ExecutaWS(especie);
}

// Opens the company's document parameters, makes the trial pass and then drives the real import.
// Problems up to the end of the trial are stored on the order and end in a plain return; later
// ones leave as exceptions or come in through the application's handler.
void TF_MultiCTe::ImportaXmlMultiCTE(const Variant& CodigoEmpresa, const std::string& ChaveAcesso) {
  data::Query& n = Q_NotasFiscais;
  const int protocoloPedido = static_cast<int>(n.FieldByName("PROTOCOLO_INTEGRACAO").AsInteger());
  Q_ParametrosEDoc.Close();
  Q_ParametrosEDoc.ParamByName("CODIGO_EMPRESA").SetValue(CodigoEmpresa);
  Q_ParametrosEDoc.Open();

  const std::string xml = n.FieldByName("CTE_XML").AsString();
  StringList linhas;
  try {
    if (xml.empty()) {
      GravaLogErroMultiCTE(protocoloPedido,
                           "Erro ao importar XML do CTe: Chave de Acesso: " + ChaveAcesso + " não encontrada!");
      return;
    }
    // The whole document goes in as one entry; the loops that copy the list rely only on its
    // order.
    linhas.Add(xml);
    ValidaXmlMultiCTE(linhas, "CTE");
  } catch (const std::exception& erro) {
    GravaLogErroMultiCTE(protocoloPedido, "Erro ao importar XML: " + std::string(erro.what()) +
                                              " - Chave de Acesso: " + ChaveAcesso);
    return;
  }
  const std::string versao = VersaoXmlMultiCTE(linhas, "CTE");

  Owned<purchasing::TF_Nota_Entrada_Novo> lista(CreateOwned<purchasing::TF_Nota_Entrada_Novo>(*this));
  purchasing::F_Nota_Entrada_Novo = lista.get();
  Application& aplicacao = Application::Instance();
  const Application::ExceptionHandler anterior = aplicacao.GetExceptionHandler();
  // Errors that reach the application's handler while the screens are driven are stored on the
  // order. The previous handler is kept because Restaura has to put it back.
  aplicacao.SetExceptionHandler([this](const std::exception& erro) { NotificarErroMultiCTE(nullptr, erro); });
  struct Restaura {
    Application& aplicacao;
    const Application::ExceptionHandler& anterior;
    // Runs on a normal end and on an exception. Since restaura is declared after lista, it is
    // destroyed first, and the global pointer is null before the screen it named goes away.
    ~Restaura() {
      aplicacao.SetExceptionHandler(anterior);
      purchasing::F_Nota_Entrada_Novo = nullptr;
    }
  } restaura{aplicacao, anterior};

  // The screen is not shown, so its FormShow has to be called by hand, before a mapping screen
  // starts its work.
  lista->FormShow(lista.get());
  if (versao == "3.00")
    ImportaCTeV3(CodigoEmpresa, ChaveAcesso, xml);
  else
    ImportaCTeV2(CodigoEmpresa, ChaveAcesso, xml);
}

// Does by code what a user would do on the screen, and the order matters: company, key and kind
// first, then the XML, then the note's data, then dates, category and cost data, and the save
// last. The values come from the current note, Q_ParametrosEDoc and the row opened by
// VerificaParametrosImportacao.
void TF_MultiCTe::ImportaCTeV3(const Variant& CodigoEmpresa, const std::string& ChaveAcesso, const std::string& xml) {
  data::Query& n = Q_NotasFiscais;
  Owned<purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> tela(
      CreateOwned<purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(*this));
  purchasing::F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = tela.get();
  tela->CodigoEmpresa = CodigoEmpresa.AsDouble();
  tela->UfEmpresa = Q_ParametrosEDoc.FieldByName("UF").AsString();
  tela->nChaveAcesso = ChaveAcesso;
  tela->nEspecie = "CTE";
  purchasing::ImportacaoSemTela = true;
  tela->XMLDocument1->SetActive(false);
  tela->XMLDocument1->XML.Clear();
  tela->XMLDocument1->XML.Add(xml);
  tela->ExecutaWS("CTE");
  tela->HabilitaDesabilitaImpostoEntradaAutomatico();
  tela->CarregaDadosNotaFiscal();
  // Set after CarregaDadosNotaFiscal, so the loading cannot replace the dates. The entry date is
  // the server's day without its time.
  tela->edt_DataEmi->SetDate(n.FieldByName("CTE_DATA_EMISSAO").AsDateTime());
  tela->edt_Data->SetDate(static_cast<double>(Dia(DataServidor())));
  tela->edt_CategoriaEntrada->SetText(NumeroTexto(id_categoria_MultiCTe));
  // Setting the text from code does not raise the exit event, so the handler is called directly to
  // have the category processed as if it had been typed.
  tela->edt_CategoriaEntradaExit(tela.get());
  tela->MultiCte_CONTA = Q_ParametroMultiCte.FieldByName("CONTA").AsFloat();
  tela->MultiCte_OBJETO_CUSTO = Q_ParametroMultiCte.FieldByName("MULTICTE_OBJETO_CUSTO").AsFloat();
  tela->MultiCte_DESCR_CONTA_CONTABIL_MC = Q_ParametroMultiCte.FieldByName("DESCRICAO_CONTA_CONTABIL").AsString();
  tela->MultiCte_DESCR_OBJETO_CUSTO_MC = Q_ParametroMultiCte.FieldByName("DESCRICAO_OBJETO_CUSTO").AsString();
  // Saves what the fields hold at this point; a value set after this line would come too late.
  tela->B_GravaClick(tela.get());
}

// The older layouts: the second-generation screen loads the document in its FormShow and takes no
// account or cost object.
void TF_MultiCTe::ImportaCTeV2(const Variant& CodigoEmpresa, const std::string& ChaveAcesso, const std::string& xml) {
  Owned<purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo> tela(
      CreateOwned<purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(*this));
  purchasing::F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = tela.get();
  tela->CodigoEmpresa = CodigoEmpresa.AsDouble();
  tela->UfEmpresa = Q_ParametrosEDoc.FieldByName("UF").AsString();
  tela->nChaveAcesso = ChaveAcesso;
  tela->nEspecie = "CTE";
  purchasing::ImportacaoSemTela = true;
  tela->XMLDocument1->SetActive(false);
  tela->XMLDocument1->XML.Clear();
  tela->XMLDocument1->XML.Add(xml);
  tela->ExecutaWS("CTE");
  // Has to follow ExecutaWS and come before the fields below, which would otherwise be open to
  // being overwritten while the document loads.
  tela->FormShow(tela.get());
  tela->edt_DataEmi->SetDate(Q_NotasFiscais.FieldByName("CTE_DATA_EMISSAO").AsDateTime());
  tela->edt_Data->SetDate(static_cast<double>(Dia(DataServidor())));
  tela->edt_CategoriaEntrada->SetText(NumeroTexto(id_categoria_MultiCTe));
  tela->edt_CategoriaEntradaExit(tela.get());
  tela->B_GravaClick(tela.get());
}

// ImportaXmlMultiCTE installs this as the application's error handler for the length of one import
// and passes no sender. It stores the message and does not throw again, so the order is found only
// while the cursor of Q_NotasFiscais stays on the note.
void TF_MultiCTe::NotificarErroMultiCTE(TObject* /*Sender*/, const std::exception& E) {
  // The rows of the order being imported keep the error (the load's protocol never names an
  // order's row).
  GravaLogErroMultiCTE(static_cast<int>(Q_NotasFiscais.FieldByName("PROTOCOLO_INTEGRACAO").AsInteger()), E.what());
}

}  // namespace korva::integrations

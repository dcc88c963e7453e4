// "Documentos" (also on the printing panel): for the selected notes, the duplicatas through the
// company's duplicata layout, the boletos for viewing, the return-occurrence voucher and the
// summary of the notes; in the CT-e, trip and MDF-e context the CT-e documents instead. And the
// shipping-layout file of one note, queued by e-mail to the customer's billing addresses.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "edoc/boleto/f_edoc_impressao_boleto.h"
#include "edoc/manager/duplicata_sql.h"
#include "edoc/manager/edoc_form.h"
#include "edoc/manager/layout_exp_rec.h"
#include "frame/billing_checks.h"
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "frame/korva_session_facts.h"
#include "frame/print_forms/preview.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/os/folders.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

namespace {

constexpr int kPaisSemControle = 5860;
constexpr int kProcessoExpedicao = 7;
constexpr const char* kFalhaDuplicata = "Não foi possível executar a impressão da(s) duplicata(s)!";

// The duplicata layouts the manager may print with, upper-cased; "" prints none.
bool LayoutDuplicataAceito(const std::string& nome) {
  for (const char* aceito : {"PADRAO", "EX_EDOC_IMPRESSAO_DUPLICATA_BRIVANTI", "EX_EDOC_IMPRESSAO_DUPLICATA_MORVALDI",
                             "EX_IMPRESSAO_DUPLICATA_BRIVANTI"})
    if (nome == aceito) return true;
  return false;
}

// Shows a report on screen in the preview form.
void Visualiza(TF_eDoc& gerenciador, print::Report& relatorio) {
  Owned<TF_Preview> preview(CreateOwned<TF_Preview>(gerenciador));
  F_Preview = preview.get();
  try {
    preview->Execute(relatorio);
  } catch (...) {
    F_Preview = nullptr;
    throw;
  }
  F_Preview = nullptr;
}

// The company logo into a report's image, once per form life (`carregado` marks it loaded); a
// logo that cannot be read leaves the image empty.
void CarregaLogotipo(print::Report& relatorio, const std::string& imagem, bool& carregado) {
  print::ReportElement* logo = relatorio.FindElement(imagem);
  if (logo == nullptr || !logo->Visible || carregado) return;
  carregado = true;
  try {
    if (std::optional<Bytes> dados = LogotipoEmpresa()) logo->ImageData = *dados;
  } catch (const Exception&) {
  }
}

bool CaracteresIguaisSemCaixa(char a, char b) {
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// Every "<NUMERO_PEDIDO>" of the text, in any letter case, replaced by the order number.
std::string TrocaNumeroPedido(const std::string& texto, const std::string& pedido) {
  static const std::string marca = "<NUMERO_PEDIDO>";
  std::string resultado;
  size_t i = 0;
  while (i < texto.size()) {
    const bool achou = texto.size() - i >= marca.size() &&
                       std::equal(marca.begin(), marca.end(), texto.begin() + static_cast<long>(i), CaracteresIguaisSemCaixa);
    if (achou) {
      resultado += pedido;
      i += marca.size();
    } else {
      resultado += texto[i++];
    }
  }
  return resultado;
}

Bytes LeArquivo(const std::string& caminho) {
  std::ifstream entrada(caminho, std::ios::binary);
  std::ostringstream texto;
  texto << entrada.rdbuf();
  const std::string conteudo = texto.str();
  return Bytes(conteudo.begin(), conteudo.end());
}

}  // namespace

bool TF_eDoc::titulosReceberBaixados() {
  data::Query abertos;
  abertos.SQL.SetText(
      "SELECT COUNT(*) quantidade\n"
      "  FROM korva_fin.titulo_receber t, korva_fin.relacionamento_titulo_receber r\n"
      " WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber\n"
      "   AND r.sequencial_nota_saida IN (SELECT numero FROM korva.clausula_in WHERE chave = 9)\n"
      "   AND t.data_baixa IS NULL");
  abertos.Open();
  return abertos.FieldByName("QUANTIDADE").AsInteger() == 0;
}

bool TF_eDoc::contasBoletoHomologadas() {
  data::Query grupos;
  grupos.SQL.SetText(
      "SELECT t.id_especie_cobranca,\n"
      "       NVL(t.seq_conta_correspondente, NVL(t.sequencial_conta_corrente, b.sequencial_conta_corrente)) conta,\n"
      "       MAX(t.supplier_codigo_autorizacao) codigo_autorizacao,\n"
      "       MAX(cc.numero_conta || '-' || cc.digito_conta) numero_conta\n"
      "  FROM korva_mat.nota_saida ns, korva_fin.relacionamento_titulo_receber r, korva_fin.titulo_receber t,\n"
      "       korva_fin.banco b, korva_fin.conta_corrente cc, korva_fin.especie_cobranca ec\n"
      " WHERE ns.id_nota_fiscal IN (SELECT numero FROM korva.clausula_in WHERE chave = 7)\n"
      "   AND r.sequencial_nota_saida = ns.sequencial_nota_saida\n"
      "   AND t.sequencial_titulo_receber = r.sequencial_titulo_receber\n"
      // Duplicatas (collection kind 'CA') and card payments ('CT', settled at the card acquirer) get
      // no boleto: their accounts need no homologation.
      "   AND ec.id_especie_cobranca(+) = t.id_especie_cobranca\n"
      "   AND NVL(ec.tipo, ' ') NOT IN ('CA', 'CT')\n"
      "   AND b.codigo_banco(+) = t.codigo_banco\n"
      "   AND cc.sequencial_conta_corrente(+) =\n"
      "       NVL(t.seq_conta_correspondente, NVL(t.sequencial_conta_corrente, b.sequencial_conta_corrente))\n"
      " GROUP BY t.id_especie_cobranca,\n"
      "          NVL(t.seq_conta_correspondente, NVL(t.sequencial_conta_corrente, b.sequencial_conta_corrente))");
  grupos.Open();
  for (grupos.First(); !grupos.Eof(); grupos.Next()) {
    if (!Trim(grupos.FieldByName("CODIGO_AUTORIZACAO").AsString()).empty()) continue;
    if (!BoletoHomologado(grupos.FieldByName("NUMERO_CONTA").AsString(), true, grupos.FieldByName("CONTA").AsFloat(),
                          grupos.FieldByName("ID_ESPECIE_COBRANCA").AsFloat()))
      return false;
  }
  return true;
}

void TF_eDoc::btnDocumentosClick(TObject* /*Sender*/) {
  const std::string remessa = tipoRemessaConta();
  if (remessa == "PM" || remessa == "PA") {
    incluirBoletosPlugBoleto();
    return;
  }
  if (remessa != "SM") return;

  const Variant pais = ValorConfig("CODIGO_PAIS_EMPRESA");
  const bool semControle = !pais.IsNullOrEmpty() && pais.AsInteger() == kPaisSemControle;
  auto habilita = [this, semControle](bool habilitado) {
    if (!semControle) {
      habilitaBotoesEdoc(habilitado, false);
      return;
    }
    for (TControl* botao : std::initializer_list<TControl*>{btnImprimeNota, BtnCancelaIntegral, BtnCancelaFormulario,
                                                             btnComprovantePy, btnDocumentosPy})
      botao->Enabled = habilitado;
  };
  habilita(false);
  struct Reabilita {
    std::function<void(bool)> habilita;
    ~Reabilita() { habilita(true); }
  } reabilita{habilita};

  // The CT-e documents of the transport pages.
  if (abaCTeAtiva() || abaMDFeAtiva()) {
    fluxo(fluxosCTe, fluxosCTe.documentos, "Impressão de documentos");
    return;
  }

  LimpaClausulaIn(kClausulaDocumentos);
  data::Query& selecao = selecionarNFe();
  for (selecao.First(); !selecao.Eof(); selecao.Next())
    InsereClausulaIn(kClausulaDocumentos, selecao.FieldByName("ID_NOTA_FISCAL").Value());
  Q_Documentos_Financeiros.Close();
  Q_Documentos_Financeiros.Open();

  const int empresa = Q_Documentos_Financeiros.IsEmpty()
                          ? empresaAtiva()
                          : Q_Documentos_Financeiros.FieldByName("CODIGO_EMPRESA").AsInteger();
  const std::string ramo = RamoAtividadeEmpresa(empresa);
  if (ramo != "FRIG" && ramo != "SOAP") {
    sql_impressao_duplicata = Q_Impressao_Duplicata.SQL.Text();
  } else if (!Q_Documentos_Financeiros.IsEmpty() &&
             (Q_Documentos_Financeiros.FieldByName("MARCHANT").AsInteger() > 0 ||
              Q_Documentos_Financeiros.FieldByName("DISTRIBUIR").AsString() == "C")) {
    sql_impressao_duplicata = Q_Duplicata_Marchant.SQL.Text();
  } else {
    sql_impressao_duplicata = Q_Impressao_Duplicata_MetodoC.SQL.Text();
    if (!Q_Documentos_Financeiros.IsEmpty()) {
      Q_VerificaMarchant.Close();
      Q_VerificaMarchant.ParamByName("romaneio").SetValue(Q_Documentos_Financeiros.FieldByName("SEQUENCIAL_ROMANEIO").Value());
      Q_VerificaMarchant.Open();
      if (Q_VerificaMarchant.FieldByName("QUANTIDADE").AsInteger() > 0)
        sql_impressao_duplicata = Q_DuplicataSemTitulo.SQL.Text();
    }
  }

  LimpaClausulaIn(kClausulaDuplicatas);
  LimpaClausulaIn(kClausulaBoletos);
  bool duplicatas = false;
  bool boletos = false;
  for (Q_Documentos_Financeiros.First(); !Q_Documentos_Financeiros.Eof(); Q_Documentos_Financeiros.Next()) {
    const Variant notaSaida = Q_Documentos_Financeiros.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value();
    if (Q_Documentos_Financeiros.FieldByName("DUPLICATA").AsString() == "S") {
      InsereClausulaIn(kClausulaDuplicatas, notaSaida);
      duplicatas = true;
    } else {
      InsereClausulaIn(kClausulaBoletos, notaSaida);
      boletos = true;
    }
  }

  Owned<TF_eDocImpressaoBoleto> boleto(CreateOwned<TF_eDocImpressaoBoleto>(*this));
  boleto->Empresa = empresa;
  boleto->SetEnviaBoletoApenasSeNaoExistir(false);

  if (duplicatas) {
    const std::string layout = VarToStr(ValorConfig("IMPRIME_DUPLICATA"));
    const std::string nome = UpperCase(Trim(layout));
    if (!nome.empty() && !LayoutDuplicataAceito(nome)) {
      MessageDlg("Layout de Duplicata (" + layout +
                     ") não homologado para o eDoc! Verifique os parametros de configuração do sistema.",
                 mtWarning, {mbOK});
      return;
    }
    if (nome == "PADRAO") {
      if (boleto->AbreDuplicatas(sql_impressao_duplicata)) Visualiza(*this, boleto->ppRpDuplicata);
    } else if (!nome.empty()) {
      const auto& imprime = Servicos().imprimeDuplicata;
      if (!imprime || !imprime(*this, Trim(layout))) MessageBox(kFalhaDuplicata, Caption, MB_OK + MB_ICONERROR);
    }
  }

  verificaSelecaoAutorizada(selecionarNFe());

  if (boletos) {
    if (titulosReceberBaixados()) {
      MessageDlg("Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito direto no programa de "
                 "Títulos a Receber.",
                 mtWarning, {mbOK});
    } else if (contasBoletoHomologadas()) {
      boleto->GerenciarGeracaoBoleto(opVisualizar, true, false);
    }
  }

  QVoucher.Close();
  selecao.First();
  QVoucher.ParamByName("ID_NOTAFISCAL").SetValue(selecao.IsEmpty() ? Variant::Null()
                                                                    : selecao.FieldByName("ID_NOTA_FISCAL").Value());
  QVoucher.Open();
  if (!QVoucher.IsEmpty()) {
    CarregaLogotipo(ppVoucher, "ppImage7", logotipoVoucherCarregado_);
    Visualiza(*this, ppVoucher);
  }

  LimpaClausulaIn(kClausulaDocumentos);
  LimpaClausulaIn(kClausulaDuplicatas);
  LimpaClausulaIn(kClausulaBoletos);
  boleto.reset();

  try {
    Q_Relatorio.Close();
    Q_Relatorio.Open();
    if (!Q_Relatorio.IsEmpty()) {
      CarregaLogotipo(ppRelatorio, "ppImage3", logotipoRelatorioCarregado_);
      Visualiza(*this, ppRelatorio);
    }
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
    // The summary is a courtesy: a failure there leaves the documents printed.
  }
}

void TF_eDoc::enviarArquivoExpedicao(data::Query& layoutColunas, const std::string& numeroNota, int empresa,
                                     const std::string& /*nomeDestinatario*/, const Variant& idLayout, double idNota,
                                     const Variant& idEntidade) {
  Q_email.Close();
  Q_email.ParamByName("id_entidade").SetValue(idEntidade);
  Q_email.Open();

  data::Query dados;
  dados.SQL.Add("SELECT");
  bool primeira = true;
  for (layoutColunas.First(); !layoutColunas.Eof(); layoutColunas.Next()) {
    dados.SQL.Add(std::string(primeira ? "  TMP." : " ,TMP.") + layoutColunas.FieldByName("CAMPO").AsString() +
                  " AS \"" + layoutColunas.FieldByName("DESCRICAO").AsString() + "\"");
    primeira = false;
  }
  dados.SQL.Add(" FROM ( SELECT V.* ");
  dados.SQL.Add("FROM korva_ven.V_DADOS_LAYOUT_ARQUIVO_EXP_REC V ");
  dados.SQL.Add("WHERE V.ID_NOTA_FISCAL = :ID_NOTA_FISCAL ");
  dados.SQL.Add(") TMP");
  dados.ParamByName("ID_NOTA_FISCAL").SetAsFloat(idNota);
  dados.Open();
  if (dados.IsEmpty()) {
    exibirLog("Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por Leitora para envio do "
              "Arquivo por E-mail!",
              clRed);
    return;
  }
  try {
    FcontrolaExibicaoMSGExpedicao = 1;
    const std::string caminho = os::SafeJoin(os::TempFolder(), "EXPEDICAO_NF" + numeroNota);
    const std::string letra = RetornaFormatoLayoutExpRec(idLayout);
    std::string arquivo;
    if (letra == "T" || letra == "P" || letra == "F" || letra == "I")
      arquivo = caminho + ".txt";
    else if (letra == "J")
      arquivo = caminho + ".json";
    else if (letra == "E")
      arquivo = caminho + ".csv";
    if (!arquivo.empty()) {
      std::filesystem::remove(arquivo);
      dados.First();
      GerarArquivoLayoutExpRec(dados, letra, idLayout, arquivo);
    }
    for (Q_email.First(); !Q_email.Eof(); Q_email.Next())
      notificarArquivoExpedicao(arquivo, Q_email.FieldByName("EMAIL").AsString(), empresa, numeroNota,
                                std::to_string(static_cast<long long>(idNota)));
    if (!arquivo.empty()) std::filesystem::remove(arquivo);
    if (Q_email.IsEmpty())
      exibirLog("Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do documento " +
                    numeroNota + "!",
                clRed);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& erro) {
    dados.Close();
    exibirLog(MensagemFalhaLayoutExpRec(erro.what()), clRed);
  }
}

void TF_eDoc::notificarArquivoExpedicao(const std::string& arquivo, const std::string& destinatario, int empresa,
                                        const std::string& /*numeroNota*/, const std::string& chaveRegistro) {
  data::Query texto;
  texto.SQL.SetText(
      "SELECT a.mensagem, a.assunto, pn.remetente_default\n"
      "  FROM korva_ven.parametros p, korva.auto_texto a, korva.processo_notificacao pn\n"
      " WHERE p.codigo_empresa = :codigo_empresa\n"
      "   AND a.id_auto_texto(+) = p.id_auto_texto_exped_fat_email\n"
      "   AND pn.id_processo_notificacao(+) = :processo\n"
      "   AND p.id_auto_texto_exped_fat_email IS NOT NULL");
  texto.ParamByName("codigo_empresa").SetAsInteger(empresa);
  texto.ParamByName("processo").SetAsInteger(kProcessoExpedicao);
  texto.Open();
  if (texto.IsEmpty()) {
    exibirLog("Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi configurado! Por "
              "favor, verifique os Parâmetros Comerciais, aba Faturamento / Arquivo Expedição!",
              clRed);
    return;
  }
  const std::string pedido =
      Q_Romaneio.Active() && !Q_Romaneio.IsEmpty() && Q_Romaneio.FindField("NUMERO_PEDIDO") != nullptr
          ? Q_Romaneio.FieldByName("NUMERO_PEDIDO").AsString()
          : std::string();
  const std::string mensagem = TrocaNumeroPedido(texto.FieldByName("MENSAGEM").AsString(), pedido);
  const std::string assunto = TrocaNumeroPedido(texto.FieldByName("ASSUNTO").AsString(), pedido);
  data::Database& database = data::DatabaseByName("Data_Base");
  const bool propria = !database.InTransaction();
  try {
    if (propria) database.StartTransaction();
    const double id = ProximoValorSequencia("KORVA.SQ_NOTIFICACAO");
    data::Query notificacao;
    notificacao.SQL.SetText(
        "INSERT INTO korva.notificacao (id_notificacao, id_processo_notificacao, data_criacao, usuario_criacao, tipo,\n"
        "       remetente, destinatario, tabela, chave, codigo_empresa, mensagem, assunto, enviado)\n"
        "VALUES (:id, :processo, SYSDATE, USER, 'E', :remetente, :destinatario, 'KORVA_NFE.NOTA_FISCAL', :chave,\n"
        "        :codigo_empresa, :mensagem, :assunto, 0)");
    notificacao.ParamByName("id").SetAsFloat(id);
    notificacao.ParamByName("processo").SetAsInteger(kProcessoExpedicao);
    notificacao.ParamByName("remetente").SetValue(texto.FieldByName("REMETENTE_DEFAULT").Value());
    notificacao.ParamByName("destinatario").SetAsString(destinatario);
    notificacao.ParamByName("chave").SetAsString(chaveRegistro);
    notificacao.ParamByName("codigo_empresa").SetAsInteger(empresa);
    notificacao.ParamByName("mensagem").SetAsString(mensagem);
    notificacao.ParamByName("assunto").SetAsString(assunto);
    notificacao.ExecSQL();
    if (!arquivo.empty()) {
      data::Query anexo;
      anexo.SQL.SetText(
          "INSERT INTO korva.notificacao_anexo (id_notificacao_anexo, id_notificacao, anexo, nome_arquivo)\n"
          "VALUES (:id_anexo, :id, :anexo, :nome_arquivo)");
      anexo.ParamByName("id_anexo").SetAsFloat(ProximoValorSequencia("KORVA.SQ_NOTIFICACAO_ANEXO"));
      anexo.ParamByName("id").SetAsFloat(id);
      anexo.ParamByName("anexo").SetAsBlob(LeArquivo(arquivo));
      anexo.ParamByName("nome_arquivo").SetAsString(std::filesystem::path(arquivo).filename().string());
      anexo.ExecSQL();
    }
    if (propria) database.Commit();
  } catch (const EAbort&) {
    if (propria && database.InTransaction()) database.Rollback();
    throw;
  } catch (const std::exception& erro) {
    if (propria && database.InTransaction()) database.Rollback();
    exibirLog(std::string("ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: ") +
                  erro.what(),
              clRed);
  }
}

}  // namespace korva::edoc

#include "edoc/documentos/f_edoc_impressao_documentos.h"

#include "edoc/cte/gerenciador_cte.h"
#include "edoc/documentos/relatorio_modelo.h"
#include "edoc/manager/edoc_form.h"
#include "frame/host/host_script.h"
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/os/folders.h"
#include "platform/os/shell.h"
#include "platform/print/print_queue.h"
#include "platform/print/printers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::edoc {

TF_eDocImpressaoDocumentos* F_eDocImpressaoDocumentos = nullptr;

namespace {

// The documents of the selected CT-e (IN-list 16); a model only when its folder's group lists
// the user.
constexpr const char* kSqlDocumentos =
    "SELECT * FROM (\n"
    // The subcontracting contract of a subcontracted trip handed to a carrier that is none of the
    // group's companies.
    "    SELECT m.id_modelo_documento, 'CO' tipo, m.nome_arquivo || '-' || c.id_cte nome_arquivo, m.modelo,\n"
    "           m.tipo tipo_documento, c.id_cte, c.situacao, c.forma_emissao, c.numero_documento\n"
    "      FROM korva_fis.cte c, korva_fis.cte_viagem_pedido vp, korva_fis.cte_viagem v, korva_ven.parametros p,\n"
    "           korva.modelo_documento m\n"
    "     WHERE c.id_cte IN (SELECT numero FROM korva.clausula_in WHERE chave = 16)\n"
    "       AND NVL(c.tipo_cte, 0) IN (0, 3)\n"
    "       AND vp.id_cte_viagem_pedido = c.id_cte_viagem_pedido\n"
    "       AND v.id_cte_viagem = vp.id_cte_viagem\n"
    "       AND v.subcontratacao = 1\n"
    "       AND p.codigo_empresa = c.codigo_empresa\n"
    "       AND m.id_modelo_documento = p.id_modelo_documento_contrato\n"
    "       AND EXISTS (SELECT 1 FROM korva.grupo_documento_pasta pasta, korva.grupo_documento_usuario u\n"
    "                    WHERE pasta.id_grupo_documento_pasta = m.id_grupo_documento_pasta\n"
    "                      AND u.id_grupo_documento = pasta.id_grupo_documento\n"
    "                      AND u.usuario = TRIM(USER))\n"
    "       AND NOT EXISTS (SELECT 1 FROM korva_ven.transportadora t, korva_ven.entidade e, korva_fis.empresa emp\n"
    "                        WHERE t.id_entidade = v.subcontratado_id_entidade\n"
    "                          AND e.id_entidade = t.id_entidade\n"
    "                          AND korva.so_numero(emp.cgc) = korva.so_numero(e.cpf_cnpj))\n"
    "    UNION ALL\n"
    // The declarations the CT-e's payer asks for, of a CT-e no other CT-e replaces.
    "    SELECT m.id_modelo_documento, 'DE', m.nome_arquivo || '-' || c.id_cte, m.modelo, m.tipo, c.id_cte,\n"
    "           c.situacao, c.forma_emissao, c.numero_documento\n"
    "      FROM korva_fis.cte c, korva_ven.documentos_transportadora d, korva.modelo_documento m\n"
    "     WHERE c.id_cte IN (SELECT numero FROM korva.clausula_in WHERE chave = 16)\n"
    "       AND NVL(c.tipo_cte, 0) IN (0, 3)\n"
    "       AND NOT EXISTS (SELECT 1 FROM korva_fis.cte s WHERE s.id_cte_substituido = c.id_cte)\n"
    "       AND d.codigo_empresa = c.codigo_empresa\n"
    "       AND d.id_entidade = DECODE(c.tomador_papel, 0, c.remetente_id_entidade, 1, c.expedidor_id_entidade,\n"
    "                                  2, c.recebedor_id_entidade, 3, c.destinatario_id_entidade,\n"
    "                                  4, c.tomador_id_entidade)\n"
    "       AND m.id_modelo_documento = d.id_modelo_documento\n"
    "       AND EXISTS (SELECT 1 FROM korva.grupo_documento_pasta pasta, korva.grupo_documento_usuario u\n"
    "                    WHERE pasta.id_grupo_documento_pasta = m.id_grupo_documento_pasta\n"
    "                      AND u.id_grupo_documento = pasta.id_grupo_documento\n"
    "                      AND u.usuario = TRIM(USER))\n"
    "    UNION ALL\n"
    // The freight letter paid to a subcontracted carrier that is not the company itself.
    "    SELECT 0, 'CA', NULL, NULL, NULL, c.id_cte, c.situacao, c.forma_emissao, c.numero_documento\n"
    "      FROM korva_fis.cte c\n"
    "     WHERE c.id_cte IN (SELECT numero FROM korva.clausula_in WHERE chave = 16)\n"
    "       AND NVL(c.tipo_cte, 0) IN (0, 3)\n"
    "       AND EXISTS (SELECT 1 FROM korva_fis.cte_carta_frete f\n"
    "                    WHERE f.id_cte = c.id_cte\n"
    "                      AND NOT EXISTS (SELECT 1 FROM korva_ven.entidade e, korva_fis.empresa emp\n"
    "                                       WHERE e.id_entidade = f.subcontratado_id_entidade\n"
    "                                         AND emp.codigo_empresa = c.codigo_empresa\n"
    "                                         AND korva.so_numero(emp.cgc) = korva.so_numero(e.cpf_cnpj)))\n"
    "    UNION ALL\n"
    // The fuelling sheet: one row per fuelling of the CT-e's trip.
    "    SELECT 0, 'AB', NULL, NULL, NULL, c.id_cte, c.situacao, c.forma_emissao, c.numero_documento\n"
    "      FROM korva_fis.cte c, korva_fis.cte_viagem_abastecimento a\n"
    "     WHERE c.id_cte IN (SELECT numero FROM korva.clausula_in WHERE chave = 16)\n"
    "       AND a.id_cte_viagem = c.id_cte_viagem\n"
    ") ORDER BY id_cte, tipo";

constexpr const char* kSqlConsultas =
    "SELECT q.nome, q.comando_sql, mestre.nome nome_mestre\n"
    "  FROM korva.modelo_documento_query q, korva.modelo_documento_query mestre\n"
    " WHERE mestre.id_modelo_documento_query(+) = q.id_query_master\n"
    "   AND q.id_modelo_documento = :modelo AND NVL(q.pesquisa, 0) = 0\n"
    " ORDER BY q.id_query_master NULLS FIRST";

constexpr const char* kSqlDetalhes =
    "SELECT DISTINCT q.nome\n"
    "  FROM korva.modelo_documento_query q, korva.modelo_documento_query mestre\n"
    " WHERE mestre.id_modelo_documento_query = q.id_query_master\n"
    "   AND NVL(q.pesquisa, 0) = 0\n"
    "   AND UPPER(mestre.nome) = UPPER(:mestre)";

constexpr const char* kPrefixoConsulta = "RBspd_";

int Mensagem(const std::string& texto, unsigned icone, const char* titulo = kTituloAdvertencia) {
  return MessageBox(texto, titulo, MB_OK | icone);
}

std::string Texto(const data::DataSet& q, const char* campo) { return q.FieldByName(campo).AsString(); }

}  // namespace

KORVA_REGISTER_FORM_ON(TF_eDocImpressaoDocumentos, TF_eDoc);

TF_eDocImpressaoDocumentos::TF_eDocImpressaoDocumentos(TComponent* owner, TF_eDoc& gerenciador)
    : TF_Print_Form5(owner), gerenciador_(gerenciador) {
  SetName("F_eDocImpressaoDocumentos");
  Caption = "Impressão de Documentos";
  siLang_F_Print_Form5.AddCaption("", {"Impressão de Documentos"});
  const auto caixa = [this](const char* nome, const char* legenda, int top) {
    TCheckBox* c = Add<TCheckBox>(nome);
    c->Caption = legenda;
    c->Left = 16;
    c->Top = top;
    c->Width = 200;
    return c;
  };
  chkContrato = caixa("chkContrato", "Contrato Prestação Serviço", 48);
  chkDeclaracao = caixa("chkDeclaracao", "Declaração", 72);
  chkCartaFrete = caixa("chkCartaFrete", "Carta Frete", 96);
  chkAbastecimento = caixa("chkAbastecimento", "Abastecimento Viagem", 120);
  ppQ_Reports.Name = "ppQ_Reports";
  ppQ_Reports.SQL.SetText(kSqlDocumentos);
  ppDS_Reports.Name = "ppDS_Reports";
  DiretorioTemp = os::TempFolder();
  if (DiretorioTemp.empty() || DiretorioTemp.back() != '/') DiretorioTemp += '/';
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

TF_eDocImpressaoDocumentos::~TF_eDocImpressaoDocumentos() {
  if (F_eDocImpressaoDocumentos == this) F_eDocImpressaoDocumentos = nullptr;
}

void TF_eDocImpressaoDocumentos::FormShow(TObject* Sender) {
  TF_Print_Form5::FormShow(Sender);
  ppQ_Reports.Close();
  ppQ_Reports.Open();
  const std::pair<const char*, TCheckBox*> tipos[] = {
      {"CO", chkContrato}, {"DE", chkDeclaracao}, {"CA", chkCartaFrete}, {"AB", chkAbastecimento}};
  for (const auto& [tipo, caixa] : tipos) {
    caixa->Enabled = false;
    caixa->SetChecked(false);
  }
  for (ppQ_Reports.First(); !ppQ_Reports.Eof(); ppQ_Reports.Next())
    for (const auto& [tipo, caixa] : tipos)
      if (Texto(ppQ_Reports, "TIPO") == tipo) {
        caixa->Enabled = true;
        caixa->SetChecked(true);
      }
  Software = VerificaEditorTexto(Editor);
}

void TF_eDocImpressaoDocumentos::FormClose(TObject* /*Sender*/, TCloseAction& /*Action*/) {
  RemoveConsultas(0);
  FechaEditores();
}

void TF_eDocImpressaoDocumentos::B_VisualizaClick(TObject* Sender) { Produz(Sender); }

void TF_eDocImpressaoDocumentos::B_ImprimeClick(TObject* Sender) { Produz(Sender); }

void TF_eDocImpressaoDocumentos::Produz(TObject* Sender) {
  const bool imprimir = Sender == B_Imprime;
  if (!chkContrato->Checked() && !chkDeclaracao->Checked() && !chkCartaFrete->Checked() &&
      !chkAbastecimento->Checked()) {
    MessageDlg("É Necessário Informar um Tipo de Documento!", mtWarning, {mbOK});
    return;
  }
  for (ppQ_Reports.First(); !ppQ_Reports.Eof(); ppQ_Reports.Next()) {
    if (Texto(ppQ_Reports, "SITUACAO") != "A" && ppQ_Reports.FieldByName("FORMA_EMISSAO").AsInteger() == 1) {
      MessageDlg("O CT-e " + Texto(ppQ_Reports, "NUMERO_DOCUMENTO") +
                     " Não esta com situação Autorizada! Por favor Verifique.",
                 mtWarning, {mbOK});
      return;
    }
  }
  if (chkContrato->Checked() || chkDeclaracao->Checked()) {
    cont = 0;
    if (Software == "OPENOFFICE") IniciaOpenOffice();
    for (ppQ_Reports.First(); !ppQ_Reports.Eof(); ppQ_Reports.Next()) {
      const std::string tipo = Texto(ppQ_Reports, "TIPO");
      if ((tipo == "CO" && chkContrato->Checked()) || (tipo == "DE" && chkDeclaracao->Checked())) ProduzModelo(Sender);
    }
    if (imprimir) FechaEditores();
  }
  TGerenciadorCTe& cte = TGerenciadorCTe::De(gerenciador_);
  if (chkCartaFrete->Checked()) cte.imprimeCartaFrete(imprimir);
  if (chkAbastecimento->Checked()) cte.previewAbastecimentoViagem(imprimir);
  Mensagem(kProcessoConcluido, MB_ICONINFORMATION, kTituloAviso);
}

void TF_eDocImpressaoDocumentos::ProduzModelo(TObject* Sender) {
  const double modelo = ppQ_Reports.FieldByName("ID_MODELO_DOCUMENTO").AsFloat();
  try {
    LimpaClausulaIn(kClausulaCTeModelo);
    InsereClausulaIn(kClausulaCTeModelo, ppQ_Reports.FieldByName("ID_CTE").AsVariant());
  } catch (const EDatabaseError&) {
    // Without its CT-e under the key the model would merge another CT-e's data: no document.
    Mensagem("Problemas ao buscar o modelo. Verifique o cadastro de modelos!", MB_ICONERROR);
    return;
  }
  ++cont;
  if (Texto(ppQ_Reports, "TIPO_DOCUMENTO") == "R") {
    try {
      if (Sender == B_Imprime) ImprimeRelatorio(modelo);
      else VisualizaRelatorio(modelo);
    } catch (const EAbort&) {
      throw;
    } catch (const Exception& erro) {
      // As a failing word-processor document: its message, and the run goes on with the next row.
      Mensagem(erro.what(), MB_ICONWARNING);
    }
  } else if (Sender == B_Imprime) {
    ImprimeDocumentoEditor(Sender, modelo);
  } else {
    VisualizaDocumentoEditor(Sender, modelo);
  }
  RemoveConsultas(modelo);
}

// --- the model's queries ---

data::Query* TF_eDocImpressaoDocumentos::Consulta(const std::string& nome) {
  auto encontrada = consultas_.find(kPrefixoConsulta + UpperCase(nome));
  return encontrada == consultas_.end() ? nullptr : encontrada->second.get();
}

void TF_eDocImpressaoDocumentos::CriaConsultas(double modelo) {
  data::Query queries;
  queries.SQL.SetText(kSqlConsultas);
  queries.ParamByName("modelo").SetAsFloat(modelo);
  queries.Open();
  for (; !queries.Eof(); queries.Next()) {
    const std::string nome = UpperCase(Texto(queries, "NOME"));
    auto consulta = std::make_unique<data::Query>("Data_Base");
    consulta->Name = kPrefixoConsulta + nome;
    consulta->SQL.SetText(Texto(queries, "COMANDO_SQL"));
    pipelines_.push_back(PipelineModelo(Texto(queries, "NOME"), *consulta));
    const std::string mestre = UpperCase(Texto(queries, "NOME_MESTRE"));
    if (!mestre.empty()) {
      auto fonte = fontes_.find("RBds_" + mestre);
      if (fonte != fontes_.end()) consulta->SetDataSource(fonte->second.get());
    } else {
      consulta->AfterScroll = [this](data::DataSet& dataSet) { AtualizaDetalhes(dataSet); };
    }
    fontes_["RBds_" + nome] = std::make_unique<data::DataSource>(consulta.get());
    consultas_[kPrefixoConsulta + nome] = std::move(consulta);
  }
}

void TF_eDocImpressaoDocumentos::RemoveConsultas(double /*modelo*/) {
  // Details first: they hold their master's data source.
  for (auto& [nome, consulta] : consultas_) consulta->SetDataSource(nullptr);
  pipelines_.clear();
  fontes_.clear();
  consultas_.clear();
}

// --- report models ---

void TF_eDocImpressaoDocumentos::NovoRelatorio() { CurrentReport = std::make_unique<print::Report>(); }

void TF_eDocImpressaoDocumentos::PreparaRelatorio(double modelo) {
  RemoveConsultas(modelo);
  NovoRelatorio();
  CriaConsultas(modelo);
  // The list's row carries the model's template but not its name: the model is found by its key.
  const Variant descricao =
      BuscaValor("korva.modelo_documento", "descricao", "id_modelo_documento", "", Variant(FormatFloat("0", modelo)));
  print::LoadReportTemplate(VarToStr(descricao), Texto(ppQ_Reports, "MODELO"), pipelines_, *CurrentReport);
}

void TF_eDocImpressaoDocumentos::VisualizaRelatorio(double modelo) {
  PreparaRelatorio(modelo);
  VisualizaRelatorioModelo(*this, *CurrentReport);
}

void TF_eDocImpressaoDocumentos::ImprimeRelatorio(double modelo) {
  PreparaRelatorio(modelo);
  // As this form prints every document: on the current printer, one copy, without a dialog.
  ImprimeRelatorioModelo(*CurrentReport, print::Printer().CurrentPrinterName(), 1);
}

void TF_eDocImpressaoDocumentos::AtualizaDetalhes(data::DataSet& DataSet) {
  try {
    data::Query detalhes;
    detalhes.SQL.SetText(kSqlDetalhes);
    detalhes.ParamByName("mestre").SetAsString(DataSet.Name.substr(std::string(kPrefixoConsulta).size()));
    detalhes.Open();
    for (; !detalhes.Eof(); detalhes.Next()) {
      data::Query* detalhe = Consulta(Texto(detalhes, "NOME"));
      if (detalhe == nullptr) continue;
      // Read again for the master's current row.
      detalhe->Close();
      detalhe->Open();
    }
  } catch (const Exception&) {
    // A detail that cannot be read leaves the master's documents as they are.
  }
}

// --- the word processor ---

void TF_eDocImpressaoDocumentos::VisualizaDocumentoEditor(TObject* Sender, double modelo) {
  if (Software == "NENHUM") {
    Mensagem(kSemEditorTexto, MB_ICONERROR);
    return;
  }
  GeraDocumentoOpenOffice(Sender, modelo);
}

void TF_eDocImpressaoDocumentos::ImprimeDocumentoEditor(TObject* Sender, double modelo) {
  if (Software == "NENHUM") {
    Mensagem(kSemEditorTexto, MB_ICONERROR);
    return;
  }
  ImprimeOpenOffice(Sender, modelo);
}

bool TF_eDocImpressaoDocumentos::IniciaOpenOffice() { return Editor.Inicia(); }

void TF_eDocImpressaoDocumentos::GeraDocumentoOpenOffice(TObject* Sender, double modelo) {
  if (!Editor.Iniciado()) return;
  try {
    RemoveConsultas(modelo);
    CriaConsultas(modelo);
    const std::string arquivo = ArquivoMescla(DiretorioTemp, Texto(ppQ_Reports, "NOME_ARQUIVO"));
    GravaArquivoModelo(arquivo, ppQ_Reports.FieldByName("MODELO"));
    MesclaDocumentos(arquivo, "OPENOFFICE", Sender, modelo);
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& erro) {
    Mensagem(ModeloInacessivel(erro), MB_ICONWARNING);
  }
}

void TF_eDocImpressaoDocumentos::AbreDocumentoOpenOffice(const std::string& arquivo, size_t indice, TObject* Sender) {
  Editor.Abre(arquivo, indice, Sender == B_Imprime);
}

void TF_eDocImpressaoDocumentos::MesclaDocumentos(const std::string& arquivo, const std::string& /*editor*/,
                                                  TObject* Sender, double modelo) {
  const size_t indice = static_cast<size_t>(cont - 1);
  data::Query topo;
  topo.SQL.SetText(
      "SELECT nome FROM korva.modelo_documento_query WHERE id_modelo_documento = :modelo AND NVL(pesquisa, 0) = 0 "
      "AND id_query_master IS NULL");
  topo.ParamByName("modelo").SetAsFloat(modelo);
  topo.Open();
  AbreDocumentoOpenOffice(arquivo, indice, Sender);
  if (!topo.IsEmpty()) {
    if (data::Query* dados = Consulta(Texto(topo, "NOME"))) {
      dados->Close();
      dados->Open();
      // Every row of the CT-e merges into its one document: the first fills the placeholders.
      for (dados->First(); !dados->Eof(); dados->Next()) Editor.Mescla(indice, *dados);
    }
  }
  // A preview shows the document as this platform shows previews: as PDF, opened by the desktop.
  if (Sender != B_Imprime) {
    const std::string pdf = arquivo + "-" + std::to_string(indice) + ".pdf";
    Editor.ExportaPdf(indice, pdf);
    os::Shell().Open(pdf);
  }
}

void TF_eDocImpressaoDocumentos::ImprimeOpenOffice(TObject* Sender, double modelo) {
  GeraDocumentoOpenOffice(Sender, modelo);
  const size_t indice = static_cast<size_t>(cont - 1);
  if (!Editor.Aberta(indice)) return;
  // Only the run's current document, once, on the current printer, without a dialog.
  const std::string impressora = print::Printer().CurrentPrinterName();
  if (impressora.empty()) {
    Mensagem(kSemImpressora, MB_ICONWARNING);
    return;
  }
  try {
    Editor.Imprime(indice, impressora, 1);
    NoteHostScript("printed on " + impressora + ": " + Texto(ppQ_Reports, "NOME_ARQUIVO") + " (1 cópia(s))");
    AguardaImpressora([this] { return QuantidadeTrabalhosImpressora(); });
  } catch (const Exception& erro) {
    Mensagem(erro.what(), MB_ICONWARNING);
  }
}

int TF_eDocImpressaoDocumentos::QuantidadeTrabalhosImpressora() {
  return print::QueuedJobs(print::Printer().CurrentPrinterName());
}

void TF_eDocImpressaoDocumentos::FechaEditores() { Editor.Fecha(); }

// --- the manager's "Documentos" ---

void ImprimeDocumentosCTe(TF_eDoc& gerenciador) {
  Owned<TF_eDocImpressaoDocumentos> form(CreateForm<TF_eDocImpressaoDocumentos>(gerenciador));
  F_eDocImpressaoDocumentos = form.get();
  form->ShowModal();
}

}  // namespace korva::edoc

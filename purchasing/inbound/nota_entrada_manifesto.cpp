// The inbound-invoice browser's recipient manifest: the event chosen for the selected received
// documents is sent key by key through the database package, which records it with the tax
// authority's answer; the history of one key opens from the "MDe" column of either grid.
#include <vector>

#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/hour_glass.h"
#include "purchasing/inbound/f_historico_manifesto.h"
#include "purchasing/inbound/f_notas_destinadas_mde.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/nota_entrada_importacao_queries.h"

namespace korva::purchasing {

namespace {

// At most this many keys are manifested in one run.
constexpr int kMaximoChavesManifesto = 50;

bool Contem(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }

}  // namespace

void TF_Nota_Entrada_Novo::b_mdeClick(TObject* /*Sender*/) {
  if (!Q_ImportaXML.Active() || Q_ImportaXML.IsEmpty()) return;
  if (QuantidadeSelecionada() == 0) {
    ExibeResultado("Nenhuma nota foi selecionada para Manifestar!", clRed);
    Abort();
  }
  ConfiguraConexaoEDoc();
  Owned<TF_Notas_Destinadas_Mde> dialogo = CreateForm<TF_Notas_Destinadas_Mde>();
  dialogo->edFuso->SetText(Q_ParametrosEDoc.FieldByName("FUSO_HORARIO").AsString());
  std::string especie;
  for (int record : view_ImportacaoXml->DisplayOrder()) {
    if (VarToStr(view_ImportacaoXml->RecordValue(record, "CHECK")) != "1") continue;
    dialogo->Memo1->Lines.Add(VarToStr(view_ImportacaoXml->RecordValue(record, "CHAVE")));
    especie = VarToStr(view_ImportacaoXml->RecordValue(record, "ESPECIE"));
  }
  redtResultado->Clear();
  const int chaves = dialogo->Memo1->Lines.Count();
  if (chaves < 1 || chaves > kMaximoChavesManifesto) {
    ExibeResultado("Selecione no mímino 1 chave e no máximo 50 chaves.", clRed);
    Abort();
  }
  if (especie != "CTE") {
    dialogo->ComboBox1->SetItemIndex(emConhecimento);
    dialogo->ComboBox1->Enabled = true;
    dialogo->ComboBox1->Items.Delete(dialogo->ComboBox1->Items.IndexOf("Desacordo"));
  } else {
    dialogo->ComboBox1->SetItemIndex(emDesacordo);
    dialogo->ComboBox1->Enabled = false;
  }
  if (dialogo->ShowModal() != mrOk) return;
  // A justification the layout does not take is refused before any key is sent.
  if (const std::string recusa = dialogo->RecusaDaJustificativa(); !recusa.empty()) {
    ExibeResultado(recusa, clRed);
    Abort();
  }
  EnviaManifesto(*dialogo, especie);
}

void TF_Nota_Entrada_Novo::EnviaManifesto(TF_Notas_Destinadas_Mde& dialogo, const std::string& especie) {
  HourGlass ampulheta;
  redtResultado->Clear();
  ConfiguraConexaoEDoc();
  const int linhas = dialogo.Memo1->Lines.Count();
  ProgressBar1->Max = linhas - 1;
  ProgressBar1->Position = 0;
  ProgressBar1->Visible = true;
  struct Esconde {
    TProgressBar* barra;
    ~Esconde() { barra->Visible = false; }
  } esconde{ProgressBar1};

  const std::string codigo = dialogo.CodigoEvento();
  const int evento = dialogo.ComboBox1->ItemIndex();
  const std::string delimitador = Q_ParametrosEDoc.FieldByName("EDOC_DELIMITADOR").AsString();
  for (int i = 0; i < linhas; ++i) {
    const std::string chave = Trim(dialogo.Memo1->Lines[i]);
    if (chave.empty()) continue;
    ProgressBar1->Position = i;
    std::string justificativa;
    if (especie == "NFE") {
      if (evento == emDesconhecimento || evento == emNaoRealizada) justificativa = dialogo.Justificativa();
      ExibeResultado("Chave: " + chave, clBlack);
      ExibeResultado("Enviando MDe a Sefaz...", clBlue);
    } else {
      justificativa = dialogo.Justificativa();
    }
    // The event carries the date and the time zone the clerk gave.
    ExecutaSQL(kSqlManifestoIndividual, {{"PV_MANIFESTO_TIPO", Variant(codigo)},
                                         {"PV_TIPO_CONSULTA", Variant(especie)},
                                         {"PV_CHAVE", Variant(chave)},
                                         {"PV_CODIGO_EMPRESA", Variant(static_cast<int>(EmpresaSelecionada()))},
                                         {"PV_JUSTIFICATIVA", Variant(justificativa)},
                                         {"PD_DATA_EVENTO", Variant::FromDate(dialogo.DataHoraEvento())},
                                         {"PV_FUSO", Variant(Trim(dialogo.edFuso->Text()))}});
    Q_ResultadoCiencia.Close();
    Q_ResultadoCiencia.ParamByName("CHAVE").SetAsString(chave);
    Q_ResultadoCiencia.Open();
    const std::string retorno = Q_ResultadoCiencia.FieldByName("WEBSERVICE_RETORNO").AsString();
    if ((!delimitador.empty() && Contem(retorno, "AUTORIZADA" + delimitador)) || Contem(retorno, "AUTORIZADA,"))
      ExibeResultado("Operação executada com sucesso!", clGreen);
    if (Contem(retorno, "Duplicidade de evento")) ExibeResultado("Essa operação já foi executada!", clGreen);
    if (Contem(retorno, "REJEITADA")) ExibeResultado(retorno, clRed);
    if (Contem(retorno, "EXCEPTION")) ExibeResultado(retorno, clRed);
  }
}

void TF_Nota_Entrada_Novo::cxEditRepository1ButtonItem1PropertiesButtonClick(TObject* /*Sender*/,
                                                                              int /*AButtonIndex*/) {
  Owned<TF_HistoricoManifesto> historico(CreateOwned<TF_HistoricoManifesto>(*this));
  if (pgPrincipal->ActivePage() == tsNotasEntrada) {
    historico->B_Grava->Visible = true;
    historico->Q_Historico.ParamByName("CHAVE").SetAsString(Q_Nota_Entrada.FieldByName("CHAVE_ACESSO_NFE").AsString());
    historico->sEspecie = Q_Nota_Entrada.FieldByName("ESPECIE").AsString();
    historico->empresa = Q_Empresa.FieldByName("CODIGO_EMPRESA").AsString();
  } else {
    historico->B_Grava->Visible = false;
    historico->Q_Historico.ParamByName("CHAVE").SetAsString(Q_ImportaXML.FieldByName("CHAVE").AsString());
  }
  historico->Q_Historico.Open();
  historico->ShowModal();
}

}  // namespace korva::purchasing

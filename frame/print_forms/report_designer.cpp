#include "frame/print_forms/report_designer.h"

#include "platform/base/file_writes.h"
#include "platform/ui/standard_controls.h"

#include <fstream>

#include "frame/print_forms/preview.h"
#include "platform/base/exceptions.h"
#include "platform/data/dataset.h"
#include "platform/data/field.h"
#include "platform/print/report_page.h"
#include "platform/ui/form_classes.h"

namespace korva {

KORVA_REGISTER_FORM(TppDesigner);

TppDesigner::TppDesigner(TComponent* owner) : TForm(owner) {
  SetName("RB_Designer");
  Caption = "Gerador de Relatórios";
  pnlBotoes = Add<TPanel>("pnlBotoes");
  pnlBotoes->Align = alTop;
  const auto botao = [this](const char* nome, const char* legenda) {
    TButton* b = Add<TButton>(nome, pnlBotoes);
    b->Caption = legenda;
    return b;
  };
  B_Visualizar = botao("B_Visualizar", "&Visualizar");
  B_Salvar = botao("B_Salvar", "&Salvar");
  B_SalvarArquivo = botao("B_SalvarArquivo", "Salvar em &Arquivo...");
  B_Fechar = botao("B_Fechar", "&Fechar");
  lbDados = Add<TListBox>("lbDados");
  lbDados->Align = alLeft;
  Add<TLabel>("lblModelo")->Caption = "Modelo";
  mmoModelo = Add<TMemo>("mmoModelo");
  mmoModelo->Align = alClient;
  mmoModelo->WordWrap = false;
  mmoModelo->WantTabs = true;
  mmoModelo->ScrollBars = ssBoth;
  SaveDialog1 = Add<TSaveDialog>("SaveDialog1");
  SaveDialog1->Title = "Salvar Modelo";
  SaveDialog1->Filter = "Modelos de relatório (*.rtm)|*.rtm|Todos os arquivos|*.*";
  SaveDialog1->DefaultExt = "rtm";
  SaveDialog1->Options += ofOverwritePrompt;

  OnShow = [this](TObject*) { B_SalvarArquivo->Visible = AllowSaveToFile; };
  B_Visualizar->OnClick = [this](TObject* s) { B_VisualizarClick(s); };
  B_Salvar->OnClick = [this](TObject* s) { B_SalvarClick(s); };
  B_SalvarArquivo->OnClick = [this](TObject* s) { B_SalvarArquivoClick(s); };
  B_Fechar->OnClick = [this](TObject* s) { B_FecharClick(s); };
}

void TppDesigner::SetTemplate(const std::string& modelo) {
  mmoModelo->SetText(modelo);
  mmoModelo->Modified = false;
}

std::string TppDesigner::Template() const {
  const std::vector<std::string>& linhas = mmoModelo->Paragraphs();
  std::string modelo;
  for (size_t i = 0; i < linhas.size(); ++i) modelo += (i == 0 ? "" : "\n") + linhas[i];
  return modelo;
}

void TppDesigner::AddDataPipeline(const std::string& nome, data::DataSet* dados) {
  lbDados->Items.Add(nome);
  pipelines_.push_back({nome, nome, dados});
  if (dados == nullptr) return;
  if (!dados->Active()) dados->Open();
  for (int i = 0; i < dados->FieldCount(); ++i) lbDados->Items.Add(nome + "." + dados->Fields(i).FieldName());
}

void TppDesigner::Preview() {
  print::Report report;
  print::LoadReportTemplate(TemplateName, Template(), pipelines_, report);
  // Laid out once before the window opens, so that a template its data cannot fill is told
  // instead of an empty preview.
  print::RenderReport(report);
  PreviewReport(*this, report);
}

void TppDesigner::B_VisualizarClick(TObject* /*Sender*/) { Preview(); }

void TppDesigner::SaveToDatabase() {
  if (OnSaveToDatabase) OnSaveToDatabase(Template());
  mmoModelo->Modified = false;
}

void TppDesigner::B_SalvarClick(TObject* /*Sender*/) { SaveToDatabase(); }

void TppDesigner::B_SalvarArquivoClick(TObject* /*Sender*/) {
  if (!SaveDialog1->Execute()) return;
  WriteWholeFile(SaveDialog1->FileName, Template(), "Não foi possível gravar " + SaveDialog1->FileName + ".");
}

void TppDesigner::B_FecharClick(TObject* /*Sender*/) { Close(); }

}  // namespace korva

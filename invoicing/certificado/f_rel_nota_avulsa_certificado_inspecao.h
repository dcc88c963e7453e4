#pragma once
// TF_Rel_Nota_Avulsa_Certificado_Inspecao ("Parâmetros de Impressão do Certificado / Guia"): the
// print parameters of a sanitary certificate or an animal transit guide of the manual invoice
// that is current in the manual-invoice list. The form chooses the page geometry of the
// configured layout, opens the print job and hands itself to the layout, which reads the fields
// below, writes the totals and calls back the closing blocks.
//
// The parts: the form, its statements, showing and printing (this file's .cpp); the closing
// blocks the layouts call (certificado_blocos_totais.cpp).
#include <optional>
#include <string>

#include "frame/print_forms/print_form.h"
#include "platform/data/query.h"
#include "platform/print/rdprint.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva::invoicing {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao : public TF_Print_Form {
  KORVA_COMPONENT(TF_Rel_Nota_Avulsa_Certificado_Inspecao, TF_Print_Form)

 public:
  explicit TF_Rel_Nota_Avulsa_Certificado_Inspecao(TComponent* owner);
  ~TF_Rel_Nota_Avulsa_Certificado_Inspecao() override;

  // --- what the layouts read (published) ---
  data::Query Q_Relatorio;
  TEdit* edSerie;
  TEdit* edGrau1;
  TEdit* edGrau2;
  TCurrencyEdit* edVias;
  TMemo* Memo1;
  data::Query Q_Verifica_Imprime_Dados;
  print::TRDprint RDprint1{"RDprint1"};
  TEdit* edMeioTransporte;
  TEdit* edPlaca;
  TEdit* edNumeroLacre;
  TRadioGroup* rgTipoDocumento;  // "Guia Trânsito", "Certificado Sanitário"
  TTimeEdit* AdrockDateTimeEdit3;
  TLabel* LblSIF;
  TEdit* EdtSif;
  TEdit* edtEstabelecimentoOrigem;

  // --- public fields ---
  double Total_Quantidade = 0;
  double Total_Peso = 0;
  // Printed by one layout on its totals line; nothing assigns them.
  double Total_Formulario_Qtde = 0;
  double Total_Formulario_Peso = 0;
  std::string Consignatario_Ini;
  std::string Consignatario_Fim;
  std::string Destino_Ini;
  std::string Destino_Fim;
  bool ImprimeDiversos = false;
  bool ChecouDiversos = false;
  int layout_comestivel = 0;

  data::Query Q_Parametro_Impressao;
  std::string Q_RelatorioRavolto;

  // The manual invoice printed: its key, number and company (code, name, city + " - " + UF).
  struct NotaImpressa {
    Variant Sequencial;
    Variant Numero;
    Variant Empresa;
    std::string NomeEmpresa;
    std::string CidadeEmpresa;
  };
  // Given by the opener; without it, the manual-invoice list's current note and the list's company.
  std::optional<NotaImpressa> Nota;
  // A fact of the note printed, as given or as the list holds it (the list must then be open):
  // "SEQUENCIAL_NOTA_SAIDA", "NOTA_SAIDA", "CODIGO_EMPRESA", "NOME_EMPRESA" (the company's name) or
  // "CIDADE" (the company's city + " - " + UF).
  Variant DadoDaNota(const std::string& campo) const;

  // --- handlers ---
  void FormShow(TObject* Sender) override;
  void B_VisualizaClick(TObject* Sender) override;
  void B_ImprimeClick(TObject* Sender) override;

  // --- methods the layouts call back ---
  void VerificaDiversos();
  static std::string RemoveChar(const std::string& linha);
  void ImprimeTotaisCertificadoSanitario();
  void ImprimeTotaisCertificadoSanitarioQuendara();
  void ImprimeTotaisGuiaTransitoQuendara();
  void ImprimeTotaisGuiaTransitoRavolto();
  void ImprimeTotaisGuiaTransitoIsmerto();
  int VerificaProdutoComestivelNaoComestivel();

  // Before a layout prints: the report of the list's current note (refused when it has no
  // products), the preview or the printer and the page of the layout's name.
  void ParametrosImpressao(int tipo, const std::string& nome, bool preview);
  // The same, and the job opened for the layout.
  void PreparaImpressao(int tipo, const std::string& nome, bool preview);

  // The guide (0) or certificate (1) page geometry of a configured layout name.
  void AjustaGeometria(int tipo, const std::string& nome);

 // Where a closing block prints each field on its customer's form.
  struct Posicoes;

 private:
  void ImprimeBloco(const Posicoes& posicoes);
};

extern TF_Rel_Nota_Avulsa_Certificado_Inspecao* F_Rel_Nota_Avulsa_Certificado_Inspecao;

}  // namespace korva::invoicing

namespace korva::edoc {
class TF_eDoc;
}

namespace korva::invoicing {
// The electronic-document manager's certificates button, for the manager's current selected note:
// creates the form, shows it modally and releases it. The note printed is the manual-invoice
// list's current one when the manager was opened from that list; otherwise (the issued-notes
// screen, or a library without the list) the manual invoice of the selected electronic note.
void AbreCertificadoNotaAvulsa(edoc::TF_eDoc& gerenciador);
}  // namespace korva::invoicing

#pragma once
// The forms and prints the invoiced-notes screen opens that other units provide: the
// outbound-note editor, the volumes editor, the prescriptions list, the small dialogs, the
// freight-bill forms and the print buttons. Each unit registers its entry here once (at library
// load, or a test for its own stand-in); the screen calls what is registered. An entry that is
// missing makes its button say that the function is not available, and nothing else happens.
#include <functional>
#include <string>

#include "platform/ui/form.h"

namespace korva {

class TF_DetailGrid2;
class TF_Nota_Faturada;

struct TFormulariosNotaFaturada {
  // Created by the screen with itself as owner when it is created (each unit keeps its own
  // global variable); the editors edit the screen's Q_Nota_Fiscal.
  std::function<TF_DetailGrid2*(TComponent& owner)> criaEdicaoNotaSaida;  // F_Faturamento_Nota_Saida
  std::function<TF_DetailGrid2*(TComponent& owner)> criaVolumes;          // F_Nota_Faturada_Volumes
  std::function<TForm*(TComponent& owner)> criaReceituarios;              // F_Receituarios

  // Dialogs the screen creates, shows modally and releases; `owner` is the screen where the
  // dialog is owned by it, else nullptr.
  std::function<TForm*(TComponent* owner)> criaCancelamentoNota;     // TF_Nota_Fiscal_Cancela
  std::function<TForm*(TComponent* owner)> criaAtualizaObservacao;   // TF_AtualizaObservacaoNota
  std::function<TForm*(TComponent* owner)> criaGerarFrete;           // TF_GerarFrete
  std::function<TForm*(TComponent* owner)> criaNotaFaturadaCTRC;     // TF_Nota_Faturada_CTRC

  // The payment-condition code typed in the outbound-note editor ("0" when none).
  std::function<std::string()> codigoCondicaoPagamentoDigitado;
  // True while the hand-built outbound-note form (F_Gera_Nota_Saida) exists.
  std::function<bool()> existeGeraNotaSaida;

  // The print buttons: note, boleto, duplicata and prescriptions.
  std::function<void(TF_Nota_Faturada& form)> imprimeNota;
  std::function<void(TF_Nota_Faturada& form)> imprimeBoleto;
  std::function<void(TF_Nota_Faturada& form)> imprimeDuplicata;
  std::function<void(TF_Nota_Faturada& form)> imprimeReceituario;
};

// The one registry of the module.
TFormulariosNotaFaturada& FormulariosNotaFaturada();

}  // namespace korva

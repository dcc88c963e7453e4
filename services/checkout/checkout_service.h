#pragma once
// The stand-in of the card-payment checkout web API (payment links, the payments of a link,
// checkout orders, capture and void), as services/edoc/document_service.h stands in for the
// electronic-document service: korva-host checkout-service serves it for the demo and for people
// trying the card payment link, and the tests talk to the same code.
//
// It serves on 127.0.0.1 what the modules' checkout client speaks:
//   POST /api/public/v2/token            the OAuth 2.0 client-credentials token, asked with HTTP
//                                        basic authentication of the client id and secret: answers
//                                        {"access_token", "token_type": "bearer", "expires_in"}; other
//                                        credentials are answered 401 {"error": "invalid_client"}
//   Every other API request must carry "Authorization: Bearer <token>" of a token the service
//   handed out and that has not expired, else it is answered 401.
//   POST /api/public/v1/products         a new payment link: Type (Asset, Digital, Service, Payment
//                                        or Recurrent), name (up to 128 characters), description (up
//                                        to 512), price (whole cents above 0), weight (grams, for an
//                                        Asset), shipping.type (for an Asset: Correios, FixedAmount,
//                                        Free, WithoutShippingPickUp or WithoutShipping),
//                                        SoftDescriptor (up to 13 letters and digits, no blank),
//                                        expirationDate (yyyy-mm-dd, optional); member names in any
//                                        letter case. Answered 201 with the link (its id, its shortUrl,
//                                        the page where the customer pays it) or 400 with each refused
//                                        field in "modelState".
//   GET|PUT|DELETE /api/public/v1/products/<id>   the link; PUT changes it as POST validates, DELETE
//                                        answers 204
//   GET  /api/public/v1/products/<id>/payments    the orders paid through the link, each with its
//                                        payment ("Authorized", "Denied", "Paid", "Voided"); 404 with
//                                        an empty body while nobody has paid it
//   GET  /api/public/v2/orders/<orderNumber>      the checkout order: cart, payment (status,
//                                        authorizationCode, brand, createdDate, finishedDate …)
//   PUT  /api/public/v2/orders/<orderNumber>/capture[?amount=cents]   captures an authorised
//                                        payment (up to the authorised amount): {"success", "status"
//                                        2, "returnCode", "returnMessage"}; a payment that is not
//                                        authorised answers its own status with success false
//   PUT  /api/public/v2/orders/<orderNumber>/void[?amount=cents]      voids an authorised or paid
//                                        payment (status 5)
//   GET|POST /link/<id>                  the customer's payment page of the link: the form (card
//                                        number, holder, validity MM/YYYY, security code); a card
//                                        whose check digit (Luhn) or validity is wrong is refused on
//                                        the page; an accepted card pre-authorises the link's price
//                                        as a new checkout order ("Authorized"; a number ending in
//                                        2, 3, 5, 7 or 8 is "Denied", as in the API's test mode) and
//                                        the page names the order number ("orderNumber: …")
// What the API does not know is answered 404 with an empty body. In its folder it keeps the links
// ("links/<id>.json"), the orders ("pedidos/<orderNumber>.json") and the tokens it handed out
// ("tokens/"), and reads them back when started again on that folder.
#include <memory>
#include <string>
#include <vector>

#include "services/http/loopback_http_server.h"

namespace korva::services {

class CheckoutService {
 public:
  // The API's paths (the registry's resources are these, after the service's address).
  static constexpr const char* kTokenPath = "api/public/v2/token";
  static constexpr const char* kProductsPath = "api/public/v1/products";
  static constexpr const char* kOrdersPath = "api/public/v2/orders";
  // The client credentials the demo company's registry row carries.
  static constexpr const char* kClientIdDemonstracao = "korva-demonstracao";
  static constexpr const char* kClientSecretDemonstracao = "segredo-da-demonstracao";

  // Port 0 takes a free port; raises std::runtime_error when the port cannot be had. An empty
  // folder keeps nothing on disk.
  explicit CheckoutService(int port = 0, std::string folder = "");
  ~CheckoutService();
  CheckoutService(const CheckoutService&) = delete;
  CheckoutService& operator=(const CheckoutService&) = delete;

  int Port() const { return server_.Port(); }
  std::string BaseUrl() const { return server_.BaseUrl(); }
  void Stop() { server_.Stop(); }
  std::vector<RecordedRequest> Requests() const { return server_.Requests(); }
  // The server, whose routes a test may replace (a later route wins) to answer otherwise.
  LoopbackHttpServer& Server() { return server_; }

  // The client credentials the token endpoint takes (the demonstration's unless told).
  void SetCredentials(const std::string& clientId, const std::string& clientSecret);
  // The token the next token request is handed, valid for `expiresIn` seconds.
  void SetToken(const std::string& accessToken, long long expiresIn);
  // A token the service takes as handed out (valid for an hour); an empty one makes the service
  // take any request without looking at its authentication.
  void RequireBearer(const std::string& accessToken);

  // The service's records as a test sets them: a link document, the payments document of a link
  // (empty: nobody paid it), an order document, and the statuses that the capture and the void of
  // an order answer whatever its payment.
  void SetLink(const std::string& id, const std::string& json);
  void SetPayments(const std::string& id, const std::string& json);
  void SetOrder(const std::string& orderNumber, const std::string& json);
  void SetTransactionStatus(const std::string& orderNumber, int captureStatus, int voidStatus);

  // A link the service knows (its document, "" when none) and the order numbers paid through it.
  std::string Link(const std::string& id) const;
  std::vector<std::string> OrderNumbers(const std::string& id) const;
  // The status text of an order's payment ("" for an order it does not know).
  std::string PaymentStatus(const std::string& orderNumber) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
  LoopbackHttpServer server_;
};

}  // namespace korva::services
